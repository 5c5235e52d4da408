/*
 * Holds two tables as compiled-in constants and hands them out as views, so reading them needs no
 * file and cannot fail. One array element is one row; string pieces standing next to each other
 * join into the same row, so the comma ends a row, not the line break. Inside a row tabs alone
 * separate the fields. The arrays live as long as the program, so the views stay valid and nobody
 * frees them.
 */
#include "ui/data/embedded_lists.h"

namespace tamsel::ui {
namespace {

constexpr std::u16string_view kContributors[] = {
    u"Bj\u00F8rn Aasheim\thttps://aasheim.example.net/\thttps://facebook.example.com/bjorn.aasheim\t"
    u"https://twitter.example.com/baasheim\thttps://plus.google.example.com/+BjornAasheim\t"
    u"Reviewed Tamsel on four software sites in November 2015.",
    u"Lucia Ferraro\t-\thttps://facebook.example.com/lucia.ferraro\t-\t-\tDonated \u20AC5 on 12 March 2015.",
    u"Kwame Mensah\thttps://mensah-reviews.example.org/\thttps://facebook.example.com/kwame.mensah\t"
    u"https://twitter.example.com/kmensah\thttps://plus.google.example.com/+KwameMensah\t"
    u"Wrote three reviews of Tamsel between June and August 2015.",
    u"Hanna Kowalczyk\t-\thttps://facebook.example.com/hanna.kowalczyk\t-\t-\tDonated \u20AC20 on 2 October 2015.",
};

// The IDs count from 0 and must equal the row's index: Tamsel is the twenty-first row and has 20.
// A row put in the middle therefore means renumbering the rows after it and their pictures. The
// rows stand in alphabetical order regardless of case, so "Password Vault" comes before "PDF
// Joiner". Versions have two or three parts; compared as plain text, "2015.9" would wrongly come
// after "2015.11.20".
constexpr std::string_view kPrograms[] = {
    "Audio Trimmer\t2015.11.20\tCuts the silence and the unwanted parts out of sound recordings.\t4\t"
    "https://korvel.example.com/download/audio-trimmer\t0",
    "Batch Renamer\t2015.9\tRenames hundreds of files at once by rules you can preview.\t5\t"
    "https://korvel.example.com/download/batch-renamer\t1",
    "Calendar Maker\t2015.10.3\tPrints monthly and yearly calendars with your own photos and holidays.\t3\t"
    "https://korvel.example.com/download/calendar-maker\t2",
    "Clipboard Keeper\t2015.12\tRemembers everything you copy so that you can paste it again later.\t4\t"
    "https://korvel.example.com/download/clipboard-keeper\t3",
    "Copy & Paste Pro\t2015.11.20\tPastes saved texts & pictures anywhere with a single hot key.\t5\t"
    "https://korvel.example.com/download/copy-paste-pro\t4",
    "Disk Space Finder\t2015.8\tShows which folders take up the most room on your drives.\t4\t"
    "https://korvel.example.com/download/disk-space-finder\t5",
    "Duplicate Photo Cleaner\t2015.11\tFinds copies of the same photo and lets you keep the best one.\t5\t"
    "https://korvel.example.com/download/duplicate-photo-cleaner\t6",
    "Easy Screen Capture\t2015.12\tTakes pictures of the screen, a window or a region in one click.\t4\t"
    "https://korvel.example.com/download/easy-screen-capture\t7",
    "File Shredder\t2015.7.14\tDeletes files so thoroughly that no recovery tool can bring them back.\t3\t"
    "https://korvel.example.com/download/file-shredder\t8",
    "Folder Guard\t2015.10\tLocks private folders behind a password of your choice.\t4\t"
    "https://korvel.example.com/download/folder-guard\t9",
    "Hash Checker\t2015.6\tChecks downloaded files against their published checksums.\t3\t"
    "https://korvel.example.com/download/hash-checker\t10",
    "Icon Extractor\t2015.9.28\tSaves the icons found in programs and libraries as picture files.\t3\t"
    "https://korvel.example.com/download/icon-extractor\t11",
    "Keyboard Counter\t2015.5\tCounts your key presses and mouse clicks day by day.\t4\t"
    "https://korvel.example.com/download/keyboard-counter\t12",
    "Lottery Picker\t2015.12\tDraws random lottery numbers for the most popular games.\t3\t"
    "https://korvel.example.com/download/lottery-picker\t13",
    "Network Monitor\t2015.11.5\tShows how much data each connection sends and receives.\t4\t"
    "https://korvel.example.com/download/network-monitor\t14",
    "Password Vault\t2015.10.12\tKeeps all your passwords in one encrypted file.\t5\t"
    "https://korvel.example.com/download/password-vault\t15",
    "PDF Joiner\t2015.4\tJoins several PDF documents into one in the order you choose.\t4\t"
    "https://korvel.example.com/download/pdf-joiner\t16",
    "Quick Notes\t2015.12\tPuts sticky notes on your desktop that stay where you leave them.\t3\t"
    "https://korvel.example.com/download/quick-notes\t17",
    "Recipe Box\t2015.3.30\tCollects your recipes and works out shopping lists from them.\t4\t"
    "https://korvel.example.com/download/recipe-box\t18",
    "Startup Manager\t2015.11\tChooses which programs start together with the computer.\t5\t"
    "https://korvel.example.com/download/startup-manager\t19",
    "Tamsel\t2015.12\tLooks up the meaning and origin of more than 44,000 given names.\t5\t"
    "https://korvel.example.com/download/tamsel\t20",
    "Word Counter\t2015.10\tCounts the words, sentences and pages of any text document.\t3\t"
    "https://korvel.example.com/download/word-counter\t21",
};

} // namespace

// The span takes its length from the array, so a new row needs no count changed elsewhere.
std::span<const std::u16string_view> ContributorLines()
{
    return kContributors;
}

// These are bytes, not Unicode: a caller converts them from Windows-1252 before showing them.
std::span<const std::string_view> MoreSoftwareLines()
{
    return kPrograms;
}

} // namespace tamsel::ui

/*
 * Holds what is expected of the program for each bad input: the input, the kind of output, the
 * exact message and the further effect. A function per topic makes its rows, and they are joined
 * once, on the first call, into a list that lives as long as the program. RowOf finds one row by
 * its case; RenderedTable writes all of them as a markdown table, in list order. Both draw on the
 * same texts, so rewording, adding or moving a row also changes the table the manual has to show.
 */
#include "bad_inputs.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace tamsel::matrix {
namespace {

// The two CRs are part of the message. In the table CodeSpan writes each as a backslash and an r,
// since a real line break there would end the table row.
const QString kCheckFailed = "Update Check failed!\r\rPlease check your Internet Connection or Choose another Server!";
const QString kCheckFailedState = "result line `Update Check failed!`, latest version `-`, buttons usable again";
const QString kNoNames = "no names listed";
const QString kNothingLost = "the list, its selected name and the meaning stay";
// The message of four rows of kind Shown::Counts, which OutcomeOf prints as it stands. A change to
// its wording or spacing changes the expected text of all four.
const QString kNoCounts = "Exact [ 0 ], Related [ 0 ], Containing Text [ 0 ], Sounds Like [ 0 ]";
// Holds for a folder others can write. In the user's own folder the expectation is the opposite:
// the link stays and the file it leads to gets the new content.
const QString kLinkReplaced = "the link is replaced by the new file; the file it pointed to is unchanged";
const QString kNotPrivate = "Cannot create folder \"<scratch>\". It is not a folder of this user alone.";
const QString kRegistryError = "Error creating system registry entry";

// Two rows stand on either side of the size limit, 32 * 1024 * 1024 = 33554432 bytes. The list of
// 100 MB is past it and stops the whole draw, the good list included; the list of 32 MiB of "a"
// and LF is just at it, so its 16,777,216 names must still be read.
std::vector<BadInput> NameListRows()
{
    const Group g = Group::NameLists;
    // The bytes above 127 are read as Windows-1252: 0xE9 is é, and 0x80 is €, which Latin-1 would
    // not give. The list linked to /proc/self/mem opens and fails only on reading, hence "Cannot
    // read" where the list without permission has "Cannot open". Lists of the same name in both
    // folders count once: 20,000 and 20,000 make 20,000 categories, and the user's copy is the one
    // drawn from.
    return {
        {Case::HugeList, g, "name list of 100 MB (huge.txt) checked with a good one", Shown::Error,
         "Cannot read file \"<Name>/huge.txt\". The file is larger than 33554432 bytes.",
         kNoNames + ", not even from the good list; both files unchanged"},
        {Case::BinaryList,
         g,
         "name list of 4 KiB random bytes, NUL among them",
         Shown::Nothing,
         {},
         "300 names drawn, each a line of the file (or part of one, trimmed at the ends of the pool)"},
        {Case::ListWithoutLineEnd,
         g,
         "name list without any line end (Anna Lee)",
         Shown::Nothing,
         {},
         "every name drawn is `Anna Lee`"},
        {Case::ListOfOneHugeLine,
         g,
         "name list of one line of 1 MiB, no line end",
         Shown::Nothing,
         {},
         "every name drawn is the first 255 bytes of the line; no name is longer"},
        {Case::ListWithCrOnly,
         g,
         "name list with CR-only line ends (Anna, Bea, Cara)",
         Shown::Nothing,
         {},
         "the names drawn are `Anna`, `Bea` and `Cara`"},
        {Case::ListInWindows1252,
         g,
         "name list with bytes above 127 (Ren 0xE9, 0x80 uro)",
         Shown::Nothing,
         {},
         "the names are shown as `René` and `€uro`"},
        {Case::NameIsAFile,
         g,
         "\"Name\" beside the program is a file, not a folder",
         Shown::Nothing,
         {},
         "the category list is empty; Generate lists no names"},
        {Case::ListRemovedBeforeGenerate,
         g,
         "checked list removed between Refresh and Generate",
         Shown::Nothing,
         {},
         "the removed list is skipped; the names drawn are those of the other list"},
        {Case::ListReplacedByPipe, g, "checked list replaced by a named pipe between Refresh and Generate",
         Shown::Error, "Cannot open file \"<Name>/b.txt\". It is not an ordinary file.",
         kNoNames + "; nothing waits on the pipe"},
        {Case::ListWithoutReadPermission, g, "name list without read permission (run as nobody)", Shown::Error,
         "Cannot open file \"<Name>/locked.txt\". Permission denied", kNoNames},
        {Case::ListOfOneLetterNames,
         g,
         "name list of 32 MiB of one-letter names (a, LF)",
         Shown::Nothing,
         {},
         "300 names drawn, each `a`"},
        {Case::ListWithByteOrderMark,
         g,
         "name list starting with a UTF-8 byte-order mark (Anna, Bea; CR LF)",
         Shown::Nothing,
         {},
         "the names drawn are `Anna` and `Bea`"},
        {Case::ManyListsInTwoFolders,
         g,
         "20,000 lists beside the program and 20,000 of the same names in the user's folder",
         Shown::Nothing,
         {},
         "Refresh lists 20,000 categories; every name drawn is `Yours`, from the user's lists"},
        {Case::ListWhoseReadingFails, g, "name list whose reading fails (a link to /proc/self/mem)", Shown::Error,
         "Cannot read file \"<Name>/locked.txt\". Input/output error", kNoNames},
    };
}

// Permission rows are run as nobody because root is not held back by permission bits and would see
// no error. The full disk is played by a file size limit of 16 bytes, so the expected reason is
// "File too large" and not the "No space left on device" of a disk that is really full.
std::vector<BadInput> SavedFileRows()
{
    const Group g = Group::SavedFiles;
    // Where only the old Generated Names.txt lacks write permission, the folder itself would let a
    // new file be renamed over it. The row still expects a refusal, so a writer that replaces
    // files by renaming must not rely on the rename to fail.
    return {
        {Case::ProgramFolderThroughFile, g, "Save Generated Name(s) with a program folder inside a regular file",
         Shown::Error, "Cannot create file \"<program>/Generated Names.txt\". Not a directory", kNothingLost},
        {Case::ProgramFolderWithoutWritePermission, g,
         "Save Generated Name(s) with a program folder without write permission (run as nobody)", Shown::Error,
         "Cannot create file \"<program>/Generated Names.txt\". Permission denied", kNothingLost},
        {Case::CurrentFolderRemoved, g, "double-click on Name Meaning after the current folder was removed",
         Shown::Error, "Cannot create file \"Same.txt\". No such file or directory", kNothingLost},
        {Case::CurrentFolderWithoutWritePermission, g,
         "double-click on Name Meaning in a current folder without write permission (run as nobody)", Shown::Error,
         "Cannot create file \"Same.txt\". Permission denied", kNothingLost},
        {Case::GeneratedNamesIsAPipe, g, "Save Generated Name(s) over a named pipe called Generated Names.txt",
         Shown::Error, "Cannot create file \"<program>/Generated Names.txt\". It is not an ordinary file.",
         kNothingLost + "; nothing waits on the pipe"},
        {Case::SameIsAPipe, g, "double-click on Name Meaning with a named pipe called Same.txt", Shown::Error,
         "Cannot create file \"Same.txt\". It is not an ordinary file.", kNothingLost + "; nothing waits on the pipe"},
        {Case::GeneratedNamesIsALink,
         g,
         "Save Generated Name(s) over a link called Generated Names.txt, in a program folder others can write",
         Shown::Nothing,
         {},
         kLinkReplaced},
        {Case::SameIsALink,
         g,
         "double-click on Name Meaning with a link called Same.txt, in a current folder others can write",
         Shown::Nothing,
         {},
         kLinkReplaced},
        {Case::GeneratedNamesOnFullDisk, g,
         "Save Generated Name(s) on a full disk (file size limit of 16 bytes), an older Generated Names.txt there",
         Shown::Error, "Cannot write file \"<program>/Generated Names.txt\". File too large",
         "the older file is unchanged; " + kNothingLost},
        {Case::GeneratedNamesWithoutWritePermission, g,
         "Save Generated Name(s) over a Generated Names.txt without write permission, in a program folder the user "
         "may write (run as nobody)",
         Shown::Error, "Cannot create file \"<program>/Generated Names.txt\". Permission denied",
         "the older file is unchanged; " + kNothingLost},
        {Case::GeneratedNamesIsALinkInOwnFolder,
         g,
         "Save Generated Name(s) over a link called Generated Names.txt, made in the user's own program folder",
         Shown::Nothing,
         {},
         "the file the link points to holds the names; the link stays"},
    };
}

// The working files belong in the scratch folder, not directly in the temporary one. A link or
// pipe planted under the same name in the temporary folder is therefore left alone and the page
// fills as usual, while a scratch folder that is itself a link, a pipe or another user's is
// refused before anything is written into it.
std::vector<BadInput> ScratchFileRows()
{
    const Group g = Group::ScratchFiles;
    const QString contributorEffect = "the page shows an empty grid; the next visit with a good folder lists 4 rows";
    const QString moreEffect = "the page shows an empty grid; the next visit with a good folder lists 21 rows";
    return {
        {Case::ContributorTemporaryMissing, g, "Contributor page with a missing temporary folder", Shown::Error,
         "Cannot create folder \"<scratch>\". No such file or directory", contributorEffect},
        {Case::ContributorTemporaryThroughFile, g, "Contributor page with a temporary folder inside a regular file",
         Shown::Error, "Cannot create folder \"<scratch>\". Not a directory", contributorEffect},
        {Case::MoreSoftwareTemporaryMissing, g, "More Software page with a missing temporary folder", Shown::Error,
         "Cannot create folder \"<scratch>\". No such file or directory", moreEffect},
        {Case::MoreSoftwareTemporaryThroughFile, g, "More Software page with a temporary folder inside a regular file",
         Shown::Error, "Cannot create folder \"<scratch>\". Not a directory", moreEffect},
        {Case::MoreSoftwareLinkPlanted,
         g,
         "More Software page with a link planted at <temp>/more.txt",
         Shown::Nothing,
         {},
         "the grid lists 21 rows; the link and the file it points to stay as they were"},
        {Case::ContributorPipePlanted,
         g,
         "Contributor page with a named pipe planted at <temp>/Contributor.txt",
         Shown::Nothing,
         {},
         "the grid lists 4 rows; the pipe stays; nothing waits on it"},
        {Case::ScratchFolderIsALink, g, "More Software page with <scratch> a link to another folder", Shown::Error,
         kNotPrivate, "the page shows an empty grid; nothing is written into the folder the link points to"},
        {Case::ScratchFolderIsAPipe, g, "Contributor page with <scratch> a named pipe", Shown::Error, kNotPrivate,
         "the page shows an empty grid; nothing waits on the pipe"},
        {Case::ScratchFolderOfAnotherUser, g, "More Software page with <scratch> a folder of another user (nobody)",
         Shown::Error, kNotPrivate, "the page shows an empty grid; nothing is written into that folder"},
        {Case::TemporaryFolderNamedButMissing,
         g,
         "More Software page with $TMPDIR naming a missing folder",
         Shown::Nothing,
         {},
         "the grid lists 21 rows; $TMPDIR and <scratch> in it are made and hold more.txt; nothing is written into /"},
        {Case::ScratchFileOnFullDisk, g, "Contributor page on a full disk (file size limit of 16 bytes)", Shown::Error,
         "Cannot write file \"<scratch>/Contributor.txt\". File too large", contributorEffect},
    };
}

// Failures look the same to the user whatever their cause, so these rows differ mainly in their
// input. Two inputs carry a newer version on purpose: were the size limit or the 404 overlooked,
// the check would announce an update and the row would fail. The silent server is to be stopped by
// the stall limit, the trickling one by the overall limit.
std::vector<BadInput> UpdateCheckRows()
{
    const Group g = Group::UpdateCheck;
    // 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit number holds.
    // Cut to 64 bits it would become 0 and look like an old version instead of a new one.
    return {
        {Case::UpdateTemporaryMissing, g, "update check with a missing temporary folder", Shown::Error, kCheckFailed,
         kCheckFailedState},
        {Case::UpdateTemporaryThroughFile, g, "update check with a temporary folder inside a regular file",
         Shown::Error, kCheckFailed, kCheckFailedState},
        {Case::UpdateGarbage, g, "update server sends 1 KiB of binary garbage", Shown::Error, kCheckFailed,
         kCheckFailedState},
        {Case::UpdateOversized, g, "update server sends a newer version padded past 64 KiB", Shown::Error, kCheckFailed,
         kCheckFailedState},
        {Case::UpdateSilent, g, "update server never answers (stall limit set to 0.5 s)", Shown::Error, kCheckFailed,
         kCheckFailedState},
        {Case::UpdateRedirectToFtp, g, "update server redirects to ftp://", Shown::Error, kCheckFailed,
         kCheckFailedState},
        {Case::UpdateRedirectLoop, g, "update server redirects to itself, again and again", Shown::Error, kCheckFailed,
         kCheckFailedState},
        {Case::UpdateNotFound, g, "update server answers 404 with a newer version in the body", Shown::Error,
         kCheckFailed, kCheckFailedState},
        {Case::UpdateScratchFolderIsALink, g, "update check with <scratch> a link to another folder", Shown::Error,
         kCheckFailed, kCheckFailedState + "; nothing is written into the folder the link points to"},
        {Case::UpdateTrickle, g, "update server sends its body one byte a second (overall limit set to 2 s)",
         Shown::Error, kCheckFailed, kCheckFailedState},
        {Case::UpdateWithByteOrderMark,
         g,
         "update file starting with a UTF-8 byte-order mark ([27] Version=2016.01, CR LF)",
         Shown::Nothing,
         {},
         "result line `NEW Updates Available, Click here to Download!`, latest version `2016.01`"},
        {Case::UpdateVersionPastMachineWords,
         g,
         "update file with Version=18446744073709551616 (past 64 bits)",
         Shown::Nothing,
         {},
         "result line `NEW Updates Available, Click here to Download!`: the number is compared by its value"},
    };
}

// Whether the donate dialog shows tells if the file was used. With 27=0 behind a byte-order mark
// it must stay away, which shows that the value was read in spite of the mark; files refused as a
// whole leave the dialog showing.
std::vector<BadInput> SettingsRows()
{
    const Group g = Group::Settings;
    // The names found by a search show that the program works on after the error. The text says
    // nothing of the file, because for a pipe, or a path leading through a regular file, there is
    // no settings file whose content could be compared.
    const QString stillUsable = "the donate dialog shows at start; searching aaron lists 5 names";
    const QString unchanged = stillUsable + "; the file is unchanged";
    return {
        {Case::SettingsValueOfWrongType, g, "registry.ini holding Korvel\\Support\\27=1, 0 under [Software]",
         Shown::Error, "Invalid data type for '27'",
         "no donate dialog at start; the file keeps that value and gains the program path"},
        {Case::SettingsFileThroughFile, g, "registry.ini inside a regular file", Shown::Error, kRegistryError,
         stillUsable},
        {Case::SettingsFileWithoutWritePermission, g, "registry.ini without write permission (run as nobody)",
         Shown::Error, kRegistryError, unchanged},
        {Case::SettingsFileIsAPipe, g, "registry.ini a named pipe", Shown::Error, kRegistryError,
         stillUsable + "; nothing waits on the pipe"},
        {Case::SettingsFileIsALink,
         g,
         "registry.ini a link to another file, in a folder others can write",
         Shown::Nothing,
         {},
         "the donate dialog shows at start; the link is replaced by a file holding the program path; the file it "
         "pointed to is unchanged"},
        {Case::SettingsFileBrokenSection, g, "registry.ini with a broken section line ([broken)", Shown::Error,
         kRegistryError, unchanged},
        {Case::SettingsFileGarbage, g, "registry.ini of 100 KB of binary garbage", Shown::Error, kRegistryError,
         unchanged},
        {Case::SettingsFileHuge, g, "registry.ini over 1 MiB (one value, then comment lines)", Shown::Error,
         kRegistryError, unchanged},
        {Case::SettingsFileOnFullDisk, g, "registry.ini on a full disk (file size limit of 16 bytes)", Shown::Error,
         kRegistryError, unchanged},
        {Case::SettingsFileIsALinkInOwnFolder,
         g,
         "registry.ini a link into a dotfiles folder, made in the user's own folder",
         Shown::Nothing,
         {},
         "the donate dialog shows at start; the file the link points to gains the program path and keeps its "
         "other lines; the link stays"},
        {Case::SettingsFileWithByteOrderMark,
         g,
         "registry.ini starting with a UTF-8 byte-order mark (Korvel\\Support\\27=0 under [Software])",
         Shown::Nothing,
         {},
         "no donate dialog at start; the file gains the program path and is written without the mark"},
    };
}

// A bad tamsel.ini is expected to give a line on stderr, not a box, and the window still starts.
// /dev/zero has no end, and its message speaks of the kind of file, not of the size limit, so the
// kind has to be looked at before any reading.
std::vector<BadInput> ProgramSettingsRows()
{
    const Group g = Group::ProgramSettings;
    const QString notOrdinary =
        "Cannot open file \"<program>/tamsel.ini\". It is not an ordinary file. The built-in settings are used.";
    // For the file over 1 MiB this also rules out a partial read: it begins with a home page, so a
    // Home button opening that page would show that the beginning had been used.
    const QString builtIn = "the window starts; Home opens the built-in home page";
    const QString nothingOpened = "nothing is handed to the desktop";
    // At one byte a character, the address of 1,000,000 characters stays 48,576 bytes below the
    // limit of 1024 * 1024 = 1048576, so the file is read and not refused. That row is about
    // repeated work: the long text may be shortened once, not at each refresh.
    return {
        {Case::OverrideIsAPipe, g, "tamsel.ini a named pipe", Shown::Warning, notOrdinary,
         builtIn + "; nothing waits on the pipe"},
        {Case::OverrideIsADevice, g, "tamsel.ini a link to /dev/zero", Shown::Warning, notOrdinary, builtIn},
        {Case::OverrideIsAFolder, g, "tamsel.ini a folder", Shown::Warning, notOrdinary, builtIn},
        {Case::OverrideHuge, g, "tamsel.ini over 1 MiB (a home page, then comment lines)", Shown::Warning,
         "Cannot read file \"<program>/tamsel.ini\". The file is larger than 1048576 bytes. The built-in settings "
         "are used.",
         builtIn},
        {Case::OverrideHomeIsAFolder,
         g,
         "[Links] HomePage=/etc in tamsel.ini, then the header's Home button",
         Shown::Nothing,
         {},
         nothingOpened},
        {Case::OverrideHomeIsAFileAddress,
         g,
         "[Links] HomePage=file:///etc in tamsel.ini, then the header's Home button",
         Shown::Nothing,
         {},
         nothingOpened},
        {Case::OverrideWithByteOrderMark,
         g,
         "tamsel.ini starting with a UTF-8 byte-order mark ([Links] HomePage=https://home.example.org/, CR LF)",
         Shown::Nothing,
         {},
         "Home opens https://home.example.org/"},
        {Case::OverrideHomeOfAMillionCharacters,
         g,
         "[Links] HomePage of 1,000,000 characters in tamsel.ini",
         Shown::Nothing,
         {},
         "the status bar shows the address with its middle left out, worked out once: five refreshes of the "
         "status bar elide it no more"},
    };
}

// The size row is built on numbers that fit closely: 4194304 - 304 = 4,194,000 bytes, which is
// 349,500 names at 12 bytes a line. One more name of 255 bytes and its line end would still fit
// into the 304 left; two need at least 510, so the Add has to be refused as a whole and leave
// neither name behind.
std::vector<BadInput> FavouritesFileRows()
{
    const Group g = Group::FavouritesFile;
    const QString cannotOpen = "Cannot open file \"<data>/Korvel/Tamsel/Favourites.txt\". It is not an ordinary file.";
    const QString onOpening = "shown on opening the Favourites page, which lists no names";
    // Stricter than for saved files and settings, where a link in a folder others can write is
    // replaced. Here the folder as a whole is refused, for reading as well as adding, whether the
    // file in it is a link (1777) or an ordinary one (777).
    const QString notOwnFolder = "Cannot use folder \"<data>/Korvel/Tamsel\". It belongs to another user or others "
                                 "may write in it.";
    const QString noPlace = "Cannot find the favourites file: neither XDG_DATA_HOME nor HOME is set.";
    const QString nothingMade = "the page lists Cara; nothing is made, in / or anywhere";
    // The page and the file can differ after a failed write: without write permission, or with the
    // file locked, the page goes on showing Cara though the file is unchanged, while past the size
    // limit the new names are not on the page either. In the row of many writers, 12 and 12 added
    // names leave 2 of the 26 that were there before; a writer saving over another's change would
    // lose some.
    return {
        {Case::FavouritesFileIsAFolder, g, "favourites file (Favourites.txt) is a folder", Shown::Error, cannotOpen,
         onOpening + "; the folder stays"},
        {Case::FavouritesFileIsAPipe, g, "favourites file is a named pipe", Shown::Error, cannotOpen,
         onOpening + "; nothing waits on the pipe"},
        {Case::FavouritesFileIsALink,
         g,
         "favourites file is a link to a list elsewhere (Bea, Anna), made in the user's own folder",
         Shown::Nothing,
         {},
         "the Favourites page lists Anna and Bea; adding Cara writes the three names to the list it points to; the "
         "link stays"},
        {Case::FavouritesFileIsALinkInASharedFolder, g,
         "favourites file is a link to a list elsewhere (Bea, Anna), in a folder others can write (1777)", Shown::Error,
         notOwnFolder,
         onOpening + "; adding Cara is refused the same way; the link and the list it points to stay as they were"},
        {Case::FavouritesFileOfNoise,
         g,
         "favourites file of 4 KiB random bytes, NUL among them",
         Shown::Nothing,
         {},
         "the Favourites page lists each line that is not blank once, trimmed and cut to 255 bytes; removing the "
         "first writes the others back byte for byte"},
        {Case::FavouritesFileWithByteOrderMark,
         g,
         "favourites file starting with a UTF-8 byte-order mark (Bea, Anna; CR LF)",
         Shown::Nothing,
         {},
         "the Favourites page lists Anna and Bea; adding Cara writes the three names without the mark"},
        {Case::FavouritesFileWithoutWritePermission, g,
         "favourites file without write permission in the user's own folder (run as nobody), then Add Cara",
         Shown::Error, "Cannot create file \"<data>/Korvel/Tamsel/Favourites.txt\". Permission denied",
         "the page lists Anna, Bea and Cara; the file is unchanged"},
        {Case::FavouritesFileLocked, g,
         "favourites file locked by another program for longer than a change waits (3 s), then Add Cara", Shown::Error,
         "Cannot write file \"<data>/Korvel/Tamsel/Favourites.txt\". Another program is changing it; try again.",
         "the page lists Anna, Bea and Cara; the file is unchanged"},
        {Case::FavouritesChangedByManyAtOnce,
         g,
         "12 names added in the window while 12 tamsel-lookup favourites add run at once",
         Shown::Nothing,
         {},
         "the file and the page hold all 26 names"},
        {Case::FavouritesFileOfManyNames,
         g,
         "favourites file of 100,000 different names, shuffled",
         Shown::Nothing,
         {},
         "the Favourites page lists the 100,000 names in the name order"},
        {Case::FavouritesHomeMissing, g,
         "home folder that does not exist (HOME=<data>/nonexistent/x, no XDG_DATA_HOME), then Add Cara", Shown::Error,
         "Your home folder \"<data>/nonexistent/x\" does not exist.", "the page lists Cara; no folder is made"},
        {Case::FavouritesFileNearTheReadLimit, g,
         "favourites file 304 bytes short of the 4 MiB read limit (349,500 names), then Add of two names of 255 bytes",
         Shown::Error,
         "Cannot write file \"<data>/Korvel/Tamsel/Favourites.txt\". The file would be larger than 4194304 bytes.",
         "the page lists the 349,500 names without the two; the file is unchanged; removing a name then works"},
        {Case::FavouritesFolderWritableByOthers, g,
         "favourites file (Bea, Anna) in a Korvel/Tamsel folder everyone may write (777)", Shown::Error, notOwnFolder,
         onOpening + "; adding Cara is refused the same way; the file is unchanged"},
        {Case::FavouritesHomeUnset, g, "HOME unset, no XDG_DATA_HOME (run as nobody), then Add Cara", Shown::Error,
         noPlace, nothingMade},
        {Case::FavouritesHomeEmpty, g, "HOME empty, no XDG_DATA_HOME (run as nobody), then Add Cara", Shown::Error,
         noPlace, nothingMade},
    };
}

// The rows cover two ways to the same comparison, the window and tamsel-lookup, which have to
// agree. OutcomeOf adds no exit code to an Error row, so the effect texts spell out the command
// line's part.
std::vector<BadInput> ComparedFileRows()
{
    const Group g = Group::ComparedFiles;
    const QString theirs = "<data>/Theirs.txt";
    const QString unchanged = "no compared lists open; tamsel-lookup favourites compare prints the same text after "
                              "`tamsel-lookup: ` on stderr, nothing on stdout, exit code 1; the Favourites page "
                              "(Anna, Bea), the favourites file and the compared file stay as they were";
    const QString cannotOpen = "Cannot open file \"" + theirs + "\". ";
    // The file one byte past the limit, 33554433 bytes, is the smallest that has to be refused, so
    // a check that is off by one shows up. In "both Anna 2 2" the numbers are the stars on either
    // side; Bea, without stars, has 0 0.
    return {
        {Case::ComparedFileMissing, g, "Compare with... a file that does not exist (<data>/Theirs.txt)", Shown::Error,
         cannotOpen + "No such file or directory", unchanged},
        {Case::ComparedFileIsAFolder, g, "Compare with... a folder", Shown::Error,
         cannotOpen + "It is not an ordinary file.", unchanged},
        {Case::ComparedFileIsAPipe, g, "Compare with... a named pipe nothing writes to", Shown::Error,
         cannotOpen + "It is not an ordinary file.", unchanged + "; nothing waits on the pipe"},
        {Case::ComparedFileWithoutReadPermission, g, "Compare with... a file without read permission (run as nobody)",
         Shown::Error, cannotOpen + "Permission denied", unchanged},
        {Case::ComparedFileHuge, g, "Compare with... a file one byte past the 32 MiB limit of name lists", Shown::Error,
         "Cannot read file \"" + theirs + "\". The file is larger than 33554432 bytes.", unchanged},
        {Case::ComparedFileOfNoise,
         g,
         "Compare with... a file of 4 KiB random bytes, NUL among them",
         Shown::Nothing,
         {},
         "the compared lists open: Anna and Bea only mine, and only theirs each name the lines of the file make, once; "
         "tamsel-lookup favourites compare prints the same, exit code 0; the page, the favourites file and the "
         "compared file stay as they were"},
        {Case::ComparedFileIsOwnFavourites,
         g,
         "Compare with... the user's own favourites file (Anna 2 stars, Bea)",
         Shown::Nothing,
         {},
         "the compared lists open with Anna and Bea in both, each with the same stars on both sides; tamsel-lookup "
         "favourites compare prints `both Anna 2 2` and `both Bea 0 0` (TAB between), exit code 0; the file stays as "
         "it was"},
    };
}

// The message is the line of four counts. 44138 and 284 depend on the dictionary, so a change to
// its names or meanings can call for new numbers here and in the manual.
std::vector<BadInput> SearchTextRows()
{
    const Group g = Group::SearchTexts;
    // Sounds Like works on the letters left after folding: "é€" becomes a single e, too short to
    // search by sound, while "Renée" becomes Renee and finds 284 names. The long text is cut from
    // 100,000 to 32,767 characters and still finds nothing, as no name or meaning holds such a
    // run.
    return {
        {Case::SearchLongText, g, "100,000 characters (aaron and x's) pasted into Find", Shown::Counts, kNoCounts,
         "no message; the box keeps the first 32,767 characters (its length limit)"},
        {Case::SearchControlCharacters, g, "TAB, NUL, ESC and DEL pasted into Find", Shown::Counts, kNoCounts,
         "no message"},
        {Case::SearchCarriageReturn, g, "a CR pasted into Find", Shown::Counts,
         "Exact [ 0 ], Related [ 0 ], Containing Text [ 44138 ], Sounds Like [ 0 ]",
         "no message; every meaning holds a CR before its origin line, so Containing Text finds every name the "
         "gender filter passes (all but Plantagenet [2], which has no gender tag)"},
        {Case::SearchWindows1252Letters, g, "é€ typed into Find", Shown::Counts, kNoCounts,
         "no message; the dictionary holds only ASCII; Sounds Like reads é as e and ignores €, which leaves one "
         "letter, too little to search by sound"},
        {Case::SearchFoldedLetters, g, "Renée typed into Find", Shown::Counts,
         "Exact [ 0 ], Related [ 0 ], Containing Text [ 0 ], Sounds Like [ 284 ]",
         "no message; Sounds Like reads é as e and lists every name heard like Renee, Renee first"},
        {Case::SearchLetterOutsideWindows1252, g, "Ж typed into Find (not in Windows-1252)", Shown::Counts, kNoCounts,
         "no message; a character outside the code page stands in no name or meaning"},
    };
}

// These calls are wrong as written and end with exit code 2, which OutcomeOf adds for the kind
// Shown::Stderr. Calls that are well formed but fail in their work are in LookupFailureRows, with
// exit code 1, although both functions use the same group.
std::vector<BadInput> LookupRows()
{
    const Group g = Group::LookupArguments;
    // Backslashes are doubled so that they reach the table as text. In bash the \e and \a of the
    // input become the bytes 0x1B and 0x07; the message expects the four characters \x1b, not the
    // byte. U+009B is two bytes in UTF-8, C2 and 9B, and each is escaped separately. The bound of
    // --span follows from the first year: from 1900 back to 1880 are 20 years, so 20 is accepted
    // and 21, reaching 1879, is not.
    return {
        {Case::LookupUnknownOption,
         g,
         "tamsel-lookup search --fuzzy aaron",
         Shown::Stderr,
         "tamsel-lookup: unknown option \"--fuzzy\"; see \"tamsel-lookup search --help\"",
         {}},
        {Case::LookupUnknownCommand,
         g,
         "tamsel-lookup find aaron",
         Shown::Stderr,
         "tamsel-lookup: unknown command \"find\"; see \"tamsel-lookup --help\"",
         {}},
        {Case::LookupUnknownCaption,
         g,
         "tamsel-lookup search --only-category \"Martian Name\" aaron",
         Shown::Stderr,
         "tamsel-lookup: unknown category \"Martian Name\" (give a caption such as \"Celtic Name\"); see "
         "\"tamsel-lookup search --help\"",
         {}},
        {Case::LookupCaptionWithoutName,
         g,
         "tamsel-lookup search --no-category Celtic aaron",
         Shown::Stderr,
         "tamsel-lookup: unknown category \"Celtic\" (give a caption such as \"Celtic Name\"); see "
         "\"tamsel-lookup search --help\"",
         {}},
        {Case::LookupUnknownMethod,
         g,
         "tamsel-lookup search --method fuzzy aaron",
         Shown::Stderr,
         "tamsel-lookup: unknown search method \"fuzzy\" (use exact, related, contain or sounds); see "
         "\"tamsel-lookup search --help\"",
         {}},
        {Case::LookupControlBytes, g, "tamsel-lookup search $'--x\\e]0;X\\a'", Shown::Stderr,
         "tamsel-lookup: unknown option \"--x\\x1b]0;X\\x07\"; see \"tamsel-lookup search --help\"",
         "ESC and BEL shown escaped, never sent to the terminal"},
        {Case::LookupC1ControlBytes, g, "tamsel-lookup search $'--x\\xc2\\x9b31m'", Shown::Stderr,
         "tamsel-lookup: unknown option \"--x\\xc2\\x9b31m\"; see \"tamsel-lookup search --help\"",
         "the C1 control CSI (U+009B) shown escaped, never sent to the terminal"},
        {Case::PopularityYearOutside,
         g,
         "tamsel-lookup popularity --from 1700 Olivia",
         Shown::Stderr,
         "tamsel-lookup: option \"--from\" needs a number from 1880 to 2024, not \"1700\"; see "
         "\"tamsel-lookup popularity --help\"",
         {}},
        {Case::TopYearOutside,
         g,
         "tamsel-lookup top --year 2025 --girl",
         Shown::Stderr,
         "tamsel-lookup: option \"--year\" needs a number from 1880 to 2024, not \"2025\"; see "
         "\"tamsel-lookup top --help\"",
         {}},
        {Case::SearchRankUnknown,
         g,
         "tamsel-lookup search --rank top:5000 a",
         Shown::Stderr,
         "tamsel-lookup: option \"--rank\" needs any, top:N, outside:N (N 1 to 1000), never or none, not "
         "\"top:5000\"; see \"tamsel-lookup search --help\"",
         {}},
        {Case::SearchTrendUnknown, g, "tamsel-lookup search --trend Rising a", Shown::Stderr,
         "tamsel-lookup: option \"--trend\" needs any, rising, falling or steady, not \"Rising\"; see "
         "\"tamsel-lookup search --help\"",
         "the values are lower case"},
        {Case::SearchOrderUnknown,
         g,
         "tamsel-lookup search --order popularity a",
         Shown::Stderr,
         "tamsel-lookup: option \"--order\" needs name, births or rise, not \"popularity\"; see "
         "\"tamsel-lookup search --help\"",
         {}},
        {Case::SearchSpanPastTheRecords, g, "tamsel-lookup search --year 1900 --span 21 --trend rising a",
         Shown::Stderr,
         "tamsel-lookup: option \"--span\" needs a number from 1 to 20, not \"21\"; see "
         "\"tamsel-lookup search --help\"",
         "a span reaches back to 1880 at most"},
        {Case::RisingWithoutSex,
         g,
         "tamsel-lookup rising --year 2024",
         Shown::Stderr,
         "tamsel-lookup: give --boy or --girl; see \"tamsel-lookup rising --help\"",
         {}},
    };
}

// The requests are well formed, and the system or the records cannot meet them. A write to
// /dev/full fails for lack of space, one to a closed standard output for lack of a descriptor;
// both rows keep lost output from passing as success with exit code 0.
std::vector<BadInput> LookupFailureRows()
{
    const Group g = Group::LookupArguments;
    const QString folderCall = "tamsel-lookup generate --folder <folder> --category Solo";
    return {
        {Case::LookupOutputToFullDisk,
         g,
         "tamsel-lookup search a >/dev/full",
         Shown::Failure,
         "tamsel-lookup: cannot write the output: No space left on device",
         {}},
        {Case::LookupOutputClosed,
         g,
         "tamsel-lookup search a >&- (standard output closed)",
         Shown::Failure,
         "tamsel-lookup: cannot write the output: Bad file descriptor",
         {}},
        {Case::PopularityWithoutRecords, g, "tamsel-lookup popularity --girl Aabid", Shown::Failure,
         "tamsel-lookup: no U.S. records for girls of \"Aabid\"", "only boys named Aabid are in the records"},
        {Case::PopularityControlBytes, g, "tamsel-lookup popularity $'Zz\\e]0;X\\a'", Shown::Failure,
         "tamsel-lookup: no U.S. records of \"Zz\\x1b]0;X\\x07\"",
         "ESC and BEL shown escaped, never sent to the terminal"},
        {Case::LookupFolderWithoutReadPermission,
         g,
         folderCall + ", <folder> without read permission (run as nobody)",
         Shown::Failure,
         "tamsel-lookup: cannot read the folder \"<folder>\": Permission denied",
         {}},
        {Case::LookupFolderIsAFile,
         g,
         folderCall + ", <folder> a regular file",
         Shown::Failure,
         "tamsel-lookup: cannot read the folder \"<folder>\": Not a directory",
         {}},
        {Case::LookupFolderLinkLoop,
         g,
         folderCall + ", <folder> a link to itself",
         Shown::Failure,
         "tamsel-lookup: cannot read the folder \"<folder>\": Too many levels of symbolic links",
         {}},
        {Case::LookupHomeMissing, g, "HOME=<folder> tamsel-lookup favourites add Q, <folder> missing, no XDG_DATA_HOME",
         Shown::Failure, "tamsel-lookup: Your home folder \"<folder>\" does not exist.", "no folder is made"},
    };
}

// A function that makes rows has to be named in this list. Left out, its rows would be missing
// from the table without a word, and RowOf would end the program for their cases. The order of the
// list is the order of the table's lines, so moving an entry changes what the manual must show.
std::vector<BadInput> AllRows()
{
    std::vector<BadInput> rows;
    for (auto part : {NameListRows, SavedFileRows, ScratchFileRows, UpdateCheckRows, SettingsRows, ProgramSettingsRows,
                      FavouritesFileRows, ComparedFileRows, SearchTextRows, LookupRows, LookupFailureRows}) {
        // Kept in a variable because the two iterators below must belong to one vector; calling
        // part() for each would build two.
        const std::vector<BadInput> more = part();
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

// A message as a markdown code span: line breaks written as \r.
QString CodeSpan(QString text)
{
    return '`' + text.replace("\r", "\\r") + '`';
}

// A bare | would start a new column. Markdown tables want it escaped inside code spans as well,
// which is why this runs over the finished cell, after CodeSpan, and not over parts of it.
QString Cell(QString text)
{
    return text.replace("|", "\\|");
}

// With no effect the first part stands alone, without a trailing "; ", as for the unknown option
// "--fuzzy", whose cell ends with the message.
QString Joined(const QString& first, const QString& second)
{
    return second.isEmpty() ? first : first + "; " + second;
}

} // namespace

// The vector is made once, even with several threads, and not changed afterwards, so the span and
// references into it stay valid until the program ends. Call it once main has started: a static
// initialiser in another source file could run before the text constants above are made.
std::span<const BadInput> BadInputs()
{
    static const std::vector<BadInput> rows = AllRows();
    return rows;
}

// The reference leads into the static vector, not into the local span, so it outlives the call. If
// two rows had the same id, the first would be returned, while both would appear in the table.
const BadInput& RowOf(Case id)
{
    const auto rows = BadInputs();
    const auto found = std::ranges::find(rows, id, &BadInput::id);
    // qFatal ends the program, so the end iterator is not dereferenced below. A case without a row
    // is a mistake in the tables, not a state a caller could handle.
    if (found == rows.end())
        qFatal("the table has no row for case %d", static_cast<int>(id));
    return *found;
}

// The row's kind decides the words around the message, so the rows hold only what differs.
// "tamsel-lookup find aaron", for one, gives "exit code 2, nothing on stdout, stderr" and then its
// message as a code span.
QString OutcomeOf(const BadInput& row)
{
    switch (row.shown) {
    // The message is not read here; a text put into such a row would not reach the table.
    case Shown::Nothing:
        return Joined("no message", row.effect);
    case Shown::Error:
        return Joined("Error box " + CodeSpan(row.message), row.effect);
    case Shown::Counts:
        return Joined(row.message, row.effect);
    case Shown::Stderr:
        return Joined("exit code 2, nothing on stdout, stderr " + CodeSpan(row.message), row.effect);
    case Shown::Failure:
        return Joined("exit code 1, stderr " + CodeSpan(row.message), row.effect);
    case Shown::Warning:
        return Joined("one line on stderr " + CodeSpan(row.message), row.effect);
    }
    // Reached only by a value outside the cases above. There is no default, so a compiler can warn
    // when Shown gains a value that has no case.
    return {};
}

// Each row has to stay on one line. Only a CR in a message shown as a code span is replaced on the
// way, so an LF in any field would split the row in two.
QString RenderedTable()
{
    QStringList lines{"| Input | Outcome |", "| --- | --- |"};
    for (const BadInput& row : BadInputs())
        lines << "| " + Cell(row.input) + " | " + Cell(OutcomeOf(row)) + " |";
    // No line end follows the last row: the test trims the manual's section before comparing, and
    // a line end here would make the two texts differ each time.
    return lines.join('\n');
}

} // namespace tamsel::matrix

#pragma once

#include <QString>

#include <span>

namespace tamsel::matrix {

// Where a bad input enters the program; each group is one test function.
enum class Group {
    NameLists,
    SavedFiles,
    ScratchFiles,
    UpdateCheck,
    Settings,
    ProgramSettings,
    FavouritesFile,
    ComparedFiles,
    SearchTexts,
    LookupArguments
};

// One value per row of the table.
enum class Case {
    HugeList,
    BinaryList,
    ListWithoutLineEnd,
    ListOfOneHugeLine,
    ListWithCrOnly,
    ListInWindows1252,
    NameIsAFile,
    ListRemovedBeforeGenerate,
    ListReplacedByPipe,
    ListWithoutReadPermission,
    ListWhoseReadingFails,
    ListOfOneLetterNames,
    ListWithByteOrderMark,
    ManyListsInTwoFolders,
    ProgramFolderThroughFile,
    ProgramFolderWithoutWritePermission,
    CurrentFolderRemoved,
    CurrentFolderWithoutWritePermission,
    GeneratedNamesIsAPipe,
    SameIsAPipe,
    GeneratedNamesIsALink,
    SameIsALink,
    GeneratedNamesOnFullDisk,
    GeneratedNamesWithoutWritePermission,
    GeneratedNamesIsALinkInOwnFolder,
    ContributorTemporaryMissing,
    ContributorTemporaryThroughFile,
    MoreSoftwareTemporaryMissing,
    MoreSoftwareTemporaryThroughFile,
    MoreSoftwareLinkPlanted,
    ContributorPipePlanted,
    ScratchFolderIsALink,
    ScratchFolderIsAPipe,
    ScratchFolderOfAnotherUser,
    TemporaryFolderNamedButMissing,
    ScratchFileOnFullDisk,
    UpdateTemporaryMissing,
    UpdateTemporaryThroughFile,
    UpdateGarbage,
    UpdateOversized,
    UpdateSilent,
    UpdateRedirectToFtp,
    UpdateRedirectLoop,
    UpdateNotFound,
    UpdateScratchFolderIsALink,
    UpdateTrickle,
    UpdateWithByteOrderMark,
    UpdateVersionPastMachineWords,
    SettingsValueOfWrongType,
    SettingsFileThroughFile,
    SettingsFileWithoutWritePermission,
    SettingsFileIsAPipe,
    SettingsFileIsALink,
    SettingsFileBrokenSection,
    SettingsFileGarbage,
    SettingsFileHuge,
    SettingsFileOnFullDisk,
    SettingsFileWithByteOrderMark,
    SettingsFileIsALinkInOwnFolder,
    OverrideIsAPipe,
    OverrideIsADevice,
    OverrideIsAFolder,
    OverrideHuge,
    OverrideHomeIsAFolder,
    OverrideHomeIsAFileAddress,
    OverrideWithByteOrderMark,
    OverrideHomeOfAMillionCharacters,
    FavouritesFileIsAFolder,
    FavouritesFileIsAPipe,
    FavouritesFileIsALink,
    FavouritesFileOfNoise,
    FavouritesFileIsALinkInASharedFolder,
    FavouritesFileWithByteOrderMark,
    FavouritesFileWithoutWritePermission,
    FavouritesFileLocked,
    FavouritesChangedByManyAtOnce,
    FavouritesFileOfManyNames,
    FavouritesHomeMissing,
    FavouritesFileNearTheReadLimit,
    FavouritesFolderWritableByOthers,
    FavouritesHomeUnset,
    FavouritesHomeEmpty,
    ComparedFileMissing,
    ComparedFileIsAFolder,
    ComparedFileIsAPipe,
    ComparedFileWithoutReadPermission,
    ComparedFileHuge,
    ComparedFileOfNoise,
    ComparedFileIsOwnFavourites,
    SearchLongText,
    SearchControlCharacters,
    SearchCarriageReturn,
    SearchWindows1252Letters,
    SearchFoldedLetters,
    SearchLetterOutsideWindows1252,
    LookupUnknownOption,
    LookupUnknownCommand,
    LookupUnknownCaption,
    LookupCaptionWithoutName,
    LookupUnknownMethod,
    LookupControlBytes,
    LookupC1ControlBytes,
    LookupOutputToFullDisk,
    LookupOutputClosed,
    LookupFolderWithoutReadPermission,
    LookupFolderIsAFile,
    LookupFolderLinkLoop,
    LookupHomeMissing,
    PopularityYearOutside,
    TopYearOutside,
    SearchRankUnknown,
    SearchTrendUnknown,
    SearchOrderUnknown,
    SearchSpanPastTheRecords,
    RisingWithoutSex,
    PopularityWithoutRecords,
    PopularityControlBytes,
};

// How the program tells the user about the input.
enum class Shown {
    Nothing, // no message at all
    Error,   // one error box
    Counts,  // the dictionary page's count after a search by each method
    Stderr,  // tamsel-lookup's one line on stderr, exit code 2
    Failure, // tamsel-lookup's one line on stderr, exit code 1
    Warning, // the program's one line on stderr; it starts all the same
};

struct BadInput {
    Case id;
    Group group;
    QString input; // the test row's name and the table's Input
    Shown shown;
    // The exact text shown. <Name>, <program>, <temp>, <scratch>, <data> and
    // <folder> stand for the name list folder, the program folder, the
    // temporary folder, the scratch folder in it, the per-user data folder
    // and the folder given to tamsel-lookup of the row.
    QString message;
    QString effect; // what else the user sees, and what stays as it was
};

std::span<const BadInput> BadInputs();
const BadInput& RowOf(Case id);

// The Outcome cell of a row.
QString OutcomeOf(const BadInput& row);
// The markdown table of every row, as docs/manual.md holds it between its markers.
QString RenderedTable();

} // namespace tamsel::matrix

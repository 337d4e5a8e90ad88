/*
 * Shows explanatory notes in a dialog that the user can ask not to see again. ShowFeatureNote
 * looks up the title and text by number through FindNote, and skips the dialog when Preferences
 * already holds a mark for that number. The number is therefore both the key in the table and the
 * index into Preferences.NoteShown. The result tells the caller whether to go on; a note that is
 * switched off or has no entry counts as OK, so callers need no separate case for it.
 */
#include "program/shared/feature_notes.h"

#include "library/foundation/fyi_dlg.h"
#include "library/foundation/globals.h"
#include "program/records/preferences.h"

namespace {

// One entry of the note table. Its pointers refer to string literals, which last for the whole
// run, so FindNote can return a pointer to an entry without copying any text.
struct NOTE {
  // Must be unique in the table: FindNote stops at the first match, so a second entry with the
  // same number would not be found.
  int number;
  const char* title;
  const char* text;
};

// The pieces of a text are adjacent literals that the compiler joins with nothing between them, so
// a piece that ends inside a sentence needs its own trailing space, and "\n\n" starts a new
// paragraph. Keep the comma after the title: without it the title and text would merge into one
// string and the text pointer would be null. Figures in the texts, such as the 2000 activities,
// are plain words not tied to a constant, so a limit changed elsewhere has to be changed here by
// hand.
const NOTE kNotes[] = {
    {NOTE_DELETE_ACTIVITIES, "Delete Activities",
     "This feature enables you to remove outdated activities from your database to make room for new ones as you "
     "approach the 2000 activity limit."
     "\n\nYou select the time period and type(s)/level(s) of the activities to be deleted. This allows you to clear "
     "activities such as old meetings from your files while retaining more important types like 'camping' and "
     "'service projects'."
     "\n\nAs the activities are deleted, Quorvane automatically updates the 'prior totals' (i.e., Camping Nights, "
     "Service Project Hours, etc.) for scouts and adults."
     "\n\nBefore deleting activities you should generate all required reports on those activities. If you want to "
     "keep this information on a diskette, route the reports to a permanent unit history diskette."},
    {NOTE_FUNDRAISER_RETURNS, "Fundraiser Returns",
     "Most fundraisers do not allow items ordered to be returned to the vendor. You should not allow items to be "
     "returned unless you have verified that this is acceptable for your particular fundraiser."
     "\n\nIf you have already verified this and wish to proceed, click OK. Otherwise, click Cancel."},
    {NOTE_FUNDRAISER_IN_PROGRESS, "Fundraiser in Progress",
     "This option allows you to specify a current Fundraiser in Progress which will allow quick access to the "
     "'Fundraiser in Progress Sales and Payments' area of the program using the toolbar button."
     "\n\nIf you have more than one fundraiser currently in progress, you should not check this box for any "
     "fundraiser."},
    {NOTE_PERMISSION_FORM, "Permission Form Disclaimer",
     "While we have attempted to create a 'standard' permission form that will meet the needs of your unit, legal "
     "requirements vary around the country."
     "\n\nQUORVANE SOFTWARE, INC. CANNOT GUARANTEE THAT THIS FORM IS LEGALLY ACCEPTABLE IN YOUR AREA, NOR CAN WE "
     "GUARANTEE THAT IT ADEQUATELY PROTECTS YOUR UNIT AGAINST LIABILITY LAWSUITS."
     "\n\nIt is your responsibility to adjust the standard form we have created to meet your needs and the legal "
     "requirements in your area. See your users manual for procedures on modifying the master permission form."
     "\n\nBy clicking 'OK' or pressing Enter, you are agreeing to accept the terms of this disclaimer. If you do not "
     "accept these terms click 'Cancel'"},
    {NOTE_US_PHONE_FORMAT, "US Phone Format",
     "If your unit does not have U.S. formatted phone numbers (e.g., 434-555-1212), you should go to "
     "File>Preferences and turn off the 'U.S. phone/zip format' checkbox."},
    {NOTE_INACTIVE_SCOUT, "Inactive Scout",
     "Marking a scout as 'Inactive' will disable auto-credit of the 'Participation' requirement. If the scout is no "
     "longer a member of your unit, you should Delete/Archive the scout from your system."},
    {NOTE_LEADERSHIP_CREDIT, "Leadership Credit Flag",
     "This position is not in the current list of creditable positions in the Boy Scout Handbook. Click OK to "
     "assign credit anyway."},
    {NOTE_ADMINISTRATOR_SETTINGS, "Administrator Settings",
     "Many of the fields on the File>Preferences dialog can only be set at the Database Administrator level. These "
     "fields will be grayed-out on satellite systems."},
    {NOTE_DUPLEX_PRINTING, "Duplex Printing",
     "This setting will allow you to print on both sides of the page when printing reports."
     "\n\nA duplex printer is capable of printing on both sides of the page at once. If you do not have a duplex "
     "printer, you should select the 'Non-duplex printer' option. Then, when printing reports, Quorvane will print "
     "all of the front sides of the paper and then prompt you to flip over and reinsert the paper so that it can "
     "print the back sides."},
    {NOTE_TOUR_PERMIT, "Tour Permit Assistance",
     "The Tour Permit Assistance Report makes it easy to generate the detailed information needed for the official "
     "BSA Tour Permit. Your council should allow you to sign the official tour permit and simply attach the "
     "Quorvane report."
     "\n\nNOTE: The BSA national office WILL accept this report as an attachment to the official BSA Tour Permit. "
     "It is NOT a replacement for the official form(s)."},
    {NOTE_PAPER_SAVER, "Paper Saver",
     "This feature will allow you to save paper by increasing the number of lines you can print on a single page. "
     "The number of lines is increased by reducing the additional spacing between lines of the report thereby "
     "printing the lines closer together."
     "\n\nYou can further increase the number of lines available on each page by selecting smaller font(s) on the "
     "'Report Fonts' tab."},
    {NOTE_SCOUTNET_INTERFACE, "ScoutNET Interface",
     "This report includes an option to generate an electronic transfer file which can be directly loaded into your "
     "council's ScoutNET computer system."
     "\n\nIMPORTANT: If your official unit number is different than the unit number on your Quorvane system, please "
     "enter your official number on the report generation dialog. Otherwise, the council office cannot process "
     "your report."},
    {NOTE_SCOUTNET_FILE, "ScoutNET Transfer File",
     "The ScoutNET electronic file is in a special format for use with the ScoutNET system. If you open this file "
     "manually to view it's contents before submitting it to your council office, you must make sure not to save "
     "the file when you are done viewing it."
     "\n\nMany spreadsheet programs will save the file in a slightly different format even if you have not modified "
     "the file. These changes will render the file unusable by ScoutNET."
     "\n\nThe file can be viewed using Notepad without changing the format, but please do NOT modify the file or "
     "save it when you exit."},
    {NOTE_SATELLITE_TRANSFER, "Satellite Data Transfer",
     "If this backup is being made to update the Database Administrator's system and you expect to get a "
     "subsequent redistribution from the Database Administrator, you should discontinue making updates until you "
     "have restored those new files. Otherwise you will lose any new updates you make."},
    {NOTE_RICH_TEXT, "Page Settings in Rich Text",
     "The page settings (i.e., margins, portrait/landscape, tabs, etc.) used by Quorvane may not be the same as the "
     "settings needed for your word processor. Some adjustments in the word processor may be necessary."},
    {NOTE_MAPI_EMAIL, "MAPI Email",
     "To use email from within Quorvane you must have a MAPI compliant email system on your computer. To see if "
     "your email system is MAPI compliant, please refer to the documentation for your email program."
     "\n\nNOTE: If your email services are set up in Corporate/Workgroup mode, you may be asked to choose a profile "
     "each time you transmit email from Quorvane. If so, select one of your existing profiles."},
    {NOTE_FUNDRAISER_PRICING, "Fundraiser Pricing",
     "Popcorn products and pricing vary around the country."
     "\n\nTo help you get started, we have created a popcorn fundraiser record with some sample products and "
     "prices. You should obtain information on the actual products and prices applicable to your area before using "
     "this feature."
     "\n\nUse the 'Fundraisers>Create/Edit Fundraisers' option to enter product/pricing information on your "
     "specific fundraiser."},
    {NOTE_IMPORTING_DATA, "Importing Data",
     "Importing data is a critical operation. If the import file is damaged or not formatted correctly, you will "
     "damage your database. You should backup your existing data before proceeding."},
    {NOTE_HANDHELD, "Quorvane Hikora",
     "If this is your first time using QV-Hikora with this version of Quorvane you should choose the 'Download to "
     "Handheld' option to initially transfer the data files to your handheld."},
    {NOTE_BLUE_CARDS, "'Blue Card' Stock",
     "Our new 'Blue Cards' report can be used to generate your Merit Badge 'Blue Card' Applications."
     "\n\nPerforated card stock for printing the Blue Cards can be ordered on the Quorvane web site."},
    {NOTE_AWARD_CARD_IMAGES, "Award Card Images",
     "Award Cards may be produced by your program but, due to trademark issue, we cannot provide images for any of "
     "the award cards. You will need to supply your own images for any cards you wish to produce. Click OK to "
     "select an image now."
     "\n\nPerforated card stock for printing the Award Cards can be ordered on the Quorvane web site."
     "\n\nIMPORTANT: Pictures found on the Internet or in other publications may be protected by copyright or "
     "trademark. Use only images that you have the right to use."},
};

// Kept out of the table because it is added only under a condition. It opens with a blank line so
// that it follows the note's last sentence as a paragraph of its own.
constexpr char kOverseasParagraph[] =
    "\n\nThe standard Boys' Life fee is based on US mailing addresses, including APO addresses. If your "
    "scouts/adults have foreign mailing addresses, you will need to adjust the Boys Life fee on the Council "
    "Recharter dialog to reflect the increased mailing costs. At the time this program was developed, the overseas "
    "subscription fee was $27 per person.";

// Searches by number and not by position, so the entries may stand in any order and numbers may
// have gaps. The pointer leads into the constant table and must not be freed.
const NOTE* FindNote(int number) {
  for (const NOTE& note : kNotes)
    if (note.number == number) return &note;
  // Null means that no entry has this number; ShowFeatureNote tests for it before it uses the
  // pointer.
  return nullptr;
}

}  // namespace

// Some texts, such as the one on fundraiser returns and the permission form disclaimer, ask the
// user to choose between OK and Cancel. The table does not record this, so the caller has to pass
// a fitting twoButtons for the note and act on a false result. The call does not return until the
// dialog is closed.
bool ShowFeatureNote(int note, bool twoButtons) {
  const NOTE* found = FindNote(note);
  // The order of the two tests matters: a number without an entry returns here before it can be
  // used as an index into NoteShown. Any value other than 0 switches the note off. Because the
  // number is also the index of the mark, giving a NOTE_ constant a new value would tie its note
  // to the mark of a different one.
  if (!found || Preferences.NoteShown[note] != 0) return true;
  // A copy, so the paragraph added below lasts for this call only and the table text stays as it
  // is.
  CString text = found->text;
  // Both conditions must hold: the ScoutNET interface note gets the extra paragraph when USTroop
  // is 0, and with any other value it appears as it stands in the table. Other notes are not
  // affected by USTroop.
  if (note == NOTE_SCOUTNET_INTERFACE && USTroop == 0) text += kOverseasParagraph;
  // Starting at 0 agrees with the stored mark, since a mark other than 0 has already returned
  // above. The dialog is given the address of this variable, so it has to exist until DoModal has
  // returned.
  int dontShowAgain = 0;
  CFYI dialog(found->title, text, &dontShowAgain, twoButtons, nullptr);
  // Only IDOK counts as consent. Cancel, or a dialog that could not be opened, gives false. The
  // answer is kept in a variable because the mark still has to be stored before the function
  // returns.
  const bool ok = dialog.DoModal() == IDOK;
  // Read after DoModal, when the dialog is finished with the variable. This sets the mark in
  // memory, where it already holds for the next call; nothing is written to a file here.
  Preferences.NoteShown[note] = dontShowAgain;
  return ok;
}

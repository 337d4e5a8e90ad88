/*
 * Builds the VEXA transfer text in one string, row by row, from the scout and adult indexes, then
 * stores it scrambled. ExportVEXAFile asks for a folder, runs the three section writers in order,
 * saves the text as a plain temporary file and hands that to ScrambleTransferFile, which writes
 * the final one. The writers work through shared record objects such as ScoutData, ParentData and
 * Advancement, so a row can be built only after its records are read. The first section that fails
 * stops the rest, and the transfer file is then not replaced.
 */
#include "program/exchange/vexa_file.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "library/foundation/builtin_settings.h"
#include "library/foundation/code_tables.h"
#include "library/foundation/data_file.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "library/foundation/location_dialog.h"
#include "library/foundation/messages.h"
#include "library/foundation/string_utils.h"
#include "platform/afxwin.h"
#include "platform/files.h"
#include "program/advancement/rules/advancement_texts.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/exchange/export_writer.h"
#include "program/exchange/field_layouts.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/records/advancement_services.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/parent_data.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"

namespace {

constexpr int kStatusLines = 30;
// Ranks are numbered from 1, so the dates are taken from RankDatesTable[1] to RankDatesTable[7].
constexpr int kRanks = 7;

// The names of a member layout, each with its field number: the part of its
// line before the first tab.
struct VEXA_FIELDS {
  // In step with header: the n-th number belongs to the n-th name, so a field left out must be
  // left out of both.
  std::vector<int> numbers;
  std::string header;
};

// The comma stands before each name, so the caller can set a word for the first column in front:
// fields A and B give ",A,B", and "SCOUTS" makes that "SCOUTS,A,B". In the rows this first column
// holds the slot number.
VEXA_FIELDS LayoutFields(int type, bool dropSpacer) {
  VEXA_FIELDS fields;
  for (const EXPORT_FIELD& field : ExportLayoutFields(type, 0)) {
    const CString name = field.text.SpanExcluding("\t");
    if (dropSpacer && name == "Empty Field") continue;
    fields.header += ",";
    fields.header += name.GetString();
    fields.numbers.push_back(field.number);
  }
  return fields;
}

CString ShortDate(const char* stored) {
  const CString date = stored;
  return date.IsEmpty() ? date : CDate.Display(date, false, 0);
}

// A status line without its tabs and without the hyphens and blanks around it.
CString StatusLine(const char* line) {
  char copy[61] = {};  // a status line and its end
  CopyText(copy, line);
  // Tabs become blanks before the trimming, so a tab at either end goes too, while one inside the
  // text leaves a blank between the words.
  ConvertChars(copy, "\t", " ");
  return RemoveChars(copy, "- ", "- ");
}

}  // namespace

// The format has no quotes, so a comma or line break inside a value would shift the columns after
// it or split the row: "Smith, Jr." is written as "Smith Jr.,". An empty value still leaves its
// comma and so keeps its column.
void WriteVEXAField(std::string& text, const CString& value) {
  text += FilterString(value, ",\n\r", false).GetString();
  text += ',';
}

void WriteVEXANumber(std::string& text, int value) {
  CString number;
  number.Format("%d", value);
  WriteVEXAField(text, number);
}

void WriteVEXAPhone(std::string& text, const PHONE_NUMBER& phone) { WriteVEXAField(text, ExportPhoneText(phone)); }

bool WriteVEXAScouts(std::string& text) {
  const VEXA_FIELDS fields = LayoutFields(EXPORT_SCOUTS, false);
  text += "SCOUTS" + fields.header + ",ParRecno,AdultLink1,AdultLink2,AdultLink3\r\n";
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    // The reads for a scout all come before his row is begun, so a failed one leaves no half row
    // in text.
    if (!CScoutIndex::ValidSlot(slot) || !ScoutData.Read(slot)) return false;
    const int family = ScoutData.FamilyRecord;
    // A scout without a family has empty family fields and no links.
    if (family >= 0 && family < FAMILY_RECORDS) {
      if (!ParentData.Read(family)) return false;
    } else {
      ParentData.Reset();
    }
    if (!ScoutOA.Read(slot) || !ScoutMOS.Read(slot)) return false;
    WriteVEXANumber(text, slot);
    text += TransferValues(LAYOUT_SCOUT, slot, fields.numbers);
    // Written as stored, even when the number names no family record.
    WriteVEXANumber(text, family);
    for (const FAMILY_PERSON* person : {&ParentData.Parent[0], &ParentData.Parent[1], &ParentData.Alternate})
      WriteVEXANumber(text, person->AdultLink);
    text += "\r\n";
  }
  return true;
}

bool WriteVEXAAdults(std::string& text) {
  // The reporting system takes no value for the spacer.
  const VEXA_FIELDS fields = LayoutFields(EXPORT_ADULTS, true);
  const VEXA_FIELDS named = LayoutFields(EXPORT_ADULTS, false);
  text += "ADULTS" + named.header + "\r\n";
  for (int p = 1; p <= AdultIndex.Listed(); ++p) {
    const int slot = AdultIndex.Order[p];
    // An invalid slot or an adult the filter turns away is passed over, while a failed read ends
    // the section.
    if (!CAdultIndex::ValidSlot(slot) || !AdultFilter.Passes(slot, false)) continue;
    if (!AdultData.Read(slot) || !AdultOA.Read(slot) || !AdultMOS.Read(slot)) return false;
    WriteVEXANumber(text, slot);
    text += TransferValues(LAYOUT_ADULT, slot, fields.numbers);
    text += "\r\n";
  }
  return true;
}

bool WriteVEXAAdvancement(std::string& text) {
  text += "ADVANCEMENT\r\n";
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!CScoutIndex::ValidSlot(slot) || !Advancement.Read(slot)) return false;
    WriteVEXANumber(text, slot);
    // Six empty columns follow the slot number, so the seven rank dates fill fields 8 to 14.
    for (int i = 0; i < 6; ++i) WriteVEXAField(text, "");
    for (int rank = 1; rank <= kRanks; ++rank) WriteVEXAField(text, ShortDate(RankDatesTable[rank]));
    for (int i = 0; i < BADGE_PLACES; ++i) {
      const int badge = Advancement.BadgeNumber[i];
      // Empty places are skipped, so the name and date pairs close up and the length of the row
      // varies with the scout's badges.
      if (badge == 0) continue;
      // A number outside the name table gets an empty name but keeps its date, so the pairs stay
      // in step.
      const bool known = badge > 0 && badge < static_cast<int>(std::size(AdvancementDefinitions().BadgeName));
      WriteVEXAField(text, known ? FieldText(AdvancementDefinitions().BadgeName[badge]) : CString());
      WriteVEXAField(text, ShortDate(FieldText(Advancement.BadgeDate[i])));
    }
    text += "\r\n";
  }
  text += "INDIVIDUAL PROGRESS\r\n";
  auto done = NewStatusLines();
  auto open = NewStatusLines();
  for (int p = 1; p <= ScoutIndex.Listed(); ++p) {
    const int slot = ScoutIndex.Order[p];
    if (!CScoutIndex::ValidSlot(slot) || !Advancement.Read(slot)) return false;
    // Both lists are reused for each scout; without the clearing, lines of the scout before would
    // turn up in this row.
    std::memset(done.get(), 0, sizeof(char[60]) * kStatusListLines);
    std::memset(open.get(), 0, sizeof(char[60]) * kStatusListLines);
    int doneCount = 0, openCount = 0;
    int map[201] = {};
    // A scout past the last palm has no next rank: his lists stay empty.
    if (NextSlot <= LAST_SLOT)
      BuildNextRankStatus(NextSlot, map, &doneCount, done.get(), &openCount, open.get(), 2, slot);
    WriteVEXANumber(text, slot);
    // Takes 30 lines of each list whatever the counts say, so each row has 1 + 30 + 30 = 61
    // fields; cleared lines give empty ones.
    for (auto* lines : {done.get(), open.get()})
      for (int i = 0; i < kStatusLines; ++i) WriteVEXAField(text, StatusLine(lines[i]));
    text += "\r\n";
  }
  return true;
}

CString VEXAKey() { return BuiltinSetting("VEXAKey"); }

// XOR undoes itself, so the same key applied to the result gives the source back. The source is
// read whole and closed before target is opened.
bool ScrambleTransferFile(const CString& source, const CString& target, const CString& key) {
  std::FILE* in = OpenPlainFileStream(source);
  if (in == nullptr) {
    Message("Unable to open file.", "Info");
    return false;
  }
  std::string bytes;
  char block[8192];
  size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, in)) > 0) bytes.append(block, got);
  // fread returns 0 at the end and on an error alike; ferror tells them apart and must be asked
  // before the stream is closed.
  const bool read = std::ferror(in) == 0;
  std::fclose(in);
  if (!read) {
    Message("Unable to open file.", "Info");
    return false;
  }
  const size_t length = static_cast<size_t>(key.GetLength());
  ReplacementFile out;
  // An empty key is refused before target is opened; otherwise i % length below would divide by
  // zero.
  bool written = length > 0 && out.Open(target);
  if (written) {
    // The key starts over at its end: with 20 characters, byte 45 is combined with key[5].
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[static_cast<int>(i % length)]);
    written = out.Write(bytes.data(), bytes.size()) && out.Commit();
  }
  if (!written) {
    // Taken before Discard, so the message gives the cause of the step that failed.
    const int error = out.Error();
    out.Discard();
    // Where the transfer file could not go, and why.
    CString text = "Unable to encrypt file.";
    if (length > 0)
      text.AppendFormat("\n\nThe VEXA transfer file could not be written in\n%s\n\n%s",
                        PathFolder(target).GetString(), FileFailureWords(error).GetString());
    text.TrimRight();
    Message(text, "Info");
  }
  return written;
}

void ExportVEXAFile() {
  CString folder = FileDir[0];
  if (!GetPath(folder, "VEXA Export Location", "Select location for export of VEXA transfer file.", false, ""))
    return;
  const CString plain = JoinPath(FileDir[0], "VEXA.tmp");
  std::FILE* file = OpenPrivateFile(plain, "wb");
  if (file == nullptr) {
    Message("Unable to create export file.", "Info");
    return;
  }
  std::string text;
  bool whole = false;
  bool scrambled = false;
  {
    // The block ends the wait cursor before the success message appears.
    CWaitCursor wait;
    whole = WriteVEXAScouts(text) && WriteVEXAAdults(text) && WriteVEXAAdvancement(text);
    const bool saved = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose writes out what is still buffered, so its result counts as much as that of fwrite.
    if (std::fclose(file) != 0 || !saved) {
      // When whole is already false, a section failed and the message is left to the record
      // accessor; only a failure to save this file is told here.
      if (whole) Message("Unable to create export file.", "Info");
      whole = false;
    }
    // A member that could not be read leaves the file unfinished: the last
    // transfer file stays as it was.
    if (whole) scrambled = ScrambleTransferFile(plain, JoinPath(folder, "VEXA.xfr"), VEXAKey());
    // Reached after success and failure alike, but only once the scrambling has read the file, so
    // the plain text does not outlast the export.
    std::remove(plain);
  }
  // No message is needed otherwise, because the failed step has given its own.
  if (scrambled) Success("VEXA export successful.", "Info", 75);
}

// Nothing registers itself while a program loads: every part is connected by
// a call of ConnectProgramParts or ConnectConverterParts, so a reader follows
// it from main. The runners of those lists see the slots they fill empty
// before the list runs; this check names the forms that run a call while the
// program loads, however they are written: a function the loader runs, an
// object at namespace scope (in any namespace, or a static member) whose
// initializer connects a part or whose constructor does, and a flag or number
// set by a call ("const bool done = (Connect(), true);",
// "const UINT id = RegisterWindowMessage(...);").
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/program/source_text.h"

namespace {

// Whether a call of `name` connects a part of a program: the calls the two
// lists make, and every call of their kinds (registering a handler, a
// resource or a message, connecting or embedding, setting a hook, handler,
// definer or opener, filling a table of calls).
bool ConnectsAPart(const std::string& name, const std::set<std::string>& listed) {
  static const std::regex kinds(
      R"(^(Register|Unregister|Connect|Embed)[A-Z0-9_]\w*$|^Set\w*(Hook|Handler|Definer|Opener|Dialog)$|^\w+Calls$)");
  static std::map<std::string, bool> seen;
  if (listed.count(name)) return true;
  const auto found = seen.find(name);
  return found != seen.end() ? found->second : (seen[name] = std::regex_match(name, kinds));
}

bool CallsAConnection(const std::string& code, const std::set<std::string>& listed) {
  for (const std::string& name : source_text::CalledNames(code))
    if (ConnectsAPart(name, listed)) return true;
  return false;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!source_text::IsIdentifierChar(text[i])) continue;
    size_t end = i;
    while (end < text.size() && source_text::IsIdentifierChar(text[end])) ++end;
    words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

// Whether a parenthesized list declares parameters ("", "int a", "const CString& name")
// rather than passing arguments ("kId", "Register(1)").
bool IsParameterList(const std::string& inside) {
  static const std::regex parameter(
      R"(^\s*(void|bool|char|short|int|long|unsigned|signed|float|double|size_t|UINT|BOOL|DWORD)\b.*|^\s*(const\s+)?[\w:]+(<.*>)?[\s&*]+\w+\s*(=.*)?$|.*\(\s*\*.*)");
  if (source_text::Trimmed(inside).empty()) return true;
  int depth = 0;
  std::string part;
  for (char c : inside + ",") {
    if (c == '(' || c == '<' || c == '{') ++depth;
    if (c == ')' || c == '>' || c == '}') --depth;
    if (c == ',' && depth == 0) {
      if (!std::regex_match(part, parameter)) return false;
      part.clear();
      continue;
    }
    part += c;
  }
  return true;
}

// The variable a statement at namespace scope defines: false for a
// declaration of a function, a type or a name, and for a constant the
// compiler computes.
bool DefinesAVariable(const std::string& statement) {
  const std::vector<std::string> words = Words(statement);
  if (words.empty()) return false;
  static const std::set<std::string> kNoVariable = {"using", "typedef", "friend", "template", "static_assert",
                                                    "namespace", "constexpr", "constinit", "consteval", "operator"};
  for (const std::string& word : words)
    if (kNoVariable.count(word)) return false;
  // A type declared ("class CWnd", "struct X" after its braces), not an object of it.
  if (words[0] == "enum" || ((words[0] == "class" || words[0] == "struct" || words[0] == "union") && words.size() <= 2))
    return false;
  const size_t equals = source_text::FindAtTopLevel(statement, '=');
  if (equals != std::string::npos) return true;
  if (words[0] == "extern") return false;
  const size_t open = source_text::FindAtTopLevel(statement, '(');
  if (open == std::string::npos) return Words(statement).size() >= 2;  // "Type name", "Type name{...}"
  int depth = 0;
  size_t close = open;
  for (; close < statement.size(); ++close) {
    if (statement[close] == '(') ++depth;
    if (statement[close] == ')' && --depth == 0) break;
  }
  return !IsParameterList(statement.substr(open + 1, close - open - 1));
}

// The types whose construction connects a part: a constructor that calls a
// connection (in its body or its initializers), a base or a member of such a type.
std::set<std::string> ConnectingTypes(const std::vector<source_text::FILE_TEXT>& files,
                                      const std::set<std::string>& listed) {
  std::set<std::string> connecting;
  std::multimap<std::string, std::string> parts;  // type -> the words of a base or member
  for (const source_text::FILE_TEXT& file : files) {
    source_text::ScanPieces(file, [&](const source_text::PIECE& piece) {
      if (piece.kind == source_text::PIECE::kType) {
        const size_t colon = piece.head.find(':');
        if (colon != std::string::npos)
          for (const std::string& word : Words(piece.head.substr(colon + 1))) parts.emplace(piece.body, word);
        return;
      }
      if (piece.kind == source_text::PIECE::kStatement) {
        if (!piece.owner.empty() && Words(piece.head).size() >= 2 && Words(piece.head)[0] != "static" &&
            DefinesAVariable(piece.head))
          for (const std::string& word : Words(piece.head)) parts.emplace(piece.owner, word);
        return;
      }
      const size_t open = source_text::FindAtTopLevel(piece.head, '(');
      if (open == std::string::npos) return;
      const std::vector<std::string> name = Words(piece.head.substr(0, open));
      if (name.empty()) return;
      // "Type(" inside its type, or "Type::Type(" outside it.
      std::string type;
      if (name.back() == piece.owner) type = piece.owner;
      else if (name.size() >= 2 && name[name.size() - 2] == name.back() &&
               piece.head.find(name.back() + "::" + name.back()) != std::string::npos)
        type = name.back();
      if (!type.empty() && CallsAConnection(piece.head + "{" + piece.body + "}", listed)) connecting.insert(type);
    });
  }
  for (size_t before = 0; before != connecting.size();) {
    before = connecting.size();
    for (const auto& [type, word] : parts)
      if (connecting.count(word)) connecting.insert(type);
  }
  return connecting;
}

// The free calls the two lists make, read from their sources.
std::set<std::string> ListedConnections() {
  std::set<std::string> names;
  for (const auto& [file, list] : {std::pair<const char*, const char*>{"program/frame/program_parts.cpp", "ConnectProgramParts"},
                                   {"converter/app/converter_parts.cpp", "ConnectConverterParts"}}) {
    const std::string body = source_text::BodyOf(source_text::ReadFile(std::string(QV_SOURCE_DIR) + "/" + file), list);
    for (const std::string& statement : source_text::StatementsOf(body)) {
      const std::vector<std::string> called = source_text::CalledNames(statement);
      if (!called.empty() && statement.rfind(called[0], 0) == 0) names.insert(called[0]);
    }
  }
  return names;
}

// "file:line: what" of every place in the sources that runs a call while the
// program loads. The build's own code generators (.cmake) are read by line.
std::vector<std::string> CallsRunAtLoad(const std::vector<source_text::FILE_TEXT>& files,
                                        const std::set<std::string>& listed) {
  static const std::regex loaderRuns(R"(__attribute__\s*\(\(\s*constructor|gnu::constructor|\.init_array)");
  // The generators' lines, as the code they write.
  static const std::regex flagSetByCall(
      R"(^(?:(?:static|const|inline|volatile)\s+)*(?:bool|int|unsigned|UINT|size_t|auto)\s+\w+\s*=\s*\(*\s*[A-Za-z_][\w:]*\s*\()");
  static const std::regex flagOrNumber(
      R"(^(?:(?:static|const|inline|volatile|thread_local)\s+)*(?:bool|int|unsigned|UINT|size_t|auto|long|short|BOOL|DWORD|u?int\d+_t)\s+(?:(?:int|long|short|char)\s+)*\w+\s*=)");
  const std::set<std::string> types = ConnectingTypes(files, listed);
  std::vector<std::string> found;
  for (const source_text::FILE_TEXT& file : files) {
    const bool generator = file.path.size() > 6 && file.path.compare(file.path.size() - 6, 6, ".cmake") == 0;
    if (!generator && file.path.rfind("cmake/", 0) == 0) continue;  // the start order's lists
    std::istringstream lines(generator ? file.text : file.Uncommented());
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
      if (((line.find("constructor") != std::string::npos || line.find("init_array") != std::string::npos) &&
           std::regex_search(line, loaderRuns)) ||
          (generator && std::regex_search(line, flagSetByCall) && line.find("constexpr") == std::string::npos))
        found.push_back(file.path + ":" + std::to_string(number) + ": " + source_text::Trimmed(line) +
                        " (run by the loader)");
    if (generator) continue;
    source_text::ScanPieces(file, [&](const source_text::PIECE& piece) {
      if (piece.kind != source_text::PIECE::kStatement || !DefinesAVariable(piece.head)) return;
      const std::vector<std::string> words = Words(piece.head);
      // A member is made with its object, unless it is a static one defined in its type.
      if (!piece.owner.empty() &&
          !(std::count(words.begin(), words.end(), "static") && std::count(words.begin(), words.end(), "inline")))
        return;
      std::string statement;
      for (char c : piece.head)
        if (!std::isspace(static_cast<unsigned char>(c))) statement += c;
        else if (!statement.empty() && statement.back() != ' ') statement += ' ';
      std::string why;
      if (CallsAConnection(statement, listed)) why = "its initializer connects a part";
      else if (std::regex_search(statement, flagOrNumber) &&
               !source_text::CalledNames(statement.substr(statement.find('='))).empty())
        why = "a flag or number set by a call";
      else
        for (const std::string& word : words)
          if (types.count(word)) why = "an object of " + word + ", whose construction connects a part";
      if (!why.empty())
        found.push_back(file.path + ":" + std::to_string(piece.line) + ": " + statement + " (" + why + ")");
    });
  }
  return found;
}

TEST(LoadTimeRegistration, EachFormOfACallAtLoadIsNamed) {
  const std::set<std::string> listed = {"HandOver"};
  struct {
    const char* what;
    const char* source;
    const char* found;  // a part of the one place named; nullptr when there is none
  } const cases[] = {
      {"a function the loader runs", "__attribute__((constructor)) static void Early() { HandOver(); }\n",
       "a.cpp:1: __attribute__"},
      {"a function the loader runs", "namespace {\n[[gnu::constructor]] void Early() {}\n}\n", "a.cpp:2:"},
      {"a flag set by a connection", "const bool connected = (ConnectProgramParts(), true);\n",
       "a.cpp:1: const bool connected"},
      {"the same indented in a namespace", "namespace {\n\n  const bool connected = (ConnectProgramParts(), true);\n}\n",
       "a.cpp:3: const bool connected"},
      {"a handler kept from a registration",
       "static const CommandHandler previous = RegisterCommandHandler(ID_X, [] {});\n", "connects a part"},
      {"the same over several lines", "namespace outer {\nstatic const CommandHandler previous =\n    RegisterCommandHandler(\n"
                                      "        ID_X, [] {});\n}\n",
       "a.cpp:2: static const CommandHandler previous = RegisterCommandHandler( ID_X, [] {})"},
      {"a message number registered", "const UINT kMessage = RegisterWindowMessage(\"x\");\n", "a.cpp:1:"},
      {"a number set by a call", "int order = NextOrder();\n", "a flag or number set by a call"},
      {"a call the list makes", "auto handed = HandOver();\n", "connects a part"},
      {"a lambda run at once", "const bool done = [] {\n  SetAwardDialog(1, 2, nullptr);\n  return true;\n}();\n",
       "a.cpp:1:"},
      {"a table of calls filled", "namespace {\nbool filled = (MemberSheetCalls() = {}, true);\n}\n", "a.cpp:2:"},
      {"a static member", "struct Table {\n  static inline const bool filled = (RegisterMenuCommands(), true);\n};\n",
       "a.cpp:2:"},
      {"an object whose constructor registers",
       "struct Registrar {\n  Registrar() { SetAdultTrainingDefiner(Define); }\n};\nRegistrar registrar;\n",
       "a.cpp:4: Registrar registrar (an object of Registrar"},
      {"the constructor written outside its type",
       "class CHook {\n public:\n  CHook();\n};\nCHook::CHook() { MemberSheetCalls().openRelative = Open; }\n"
       "namespace {\nCHook hook;\n}\n",
       "a.cpp:7: CHook hook"},
      {"the registration among the initializers",
       "struct Keep {\n  Keep() : previous(RegisterCommandHandler(1, nullptr)), count{0} {}\n  CommandHandler previous;\n"
       "  int count;\n};\nstatic Keep keep{};\n",
       "a.cpp:6: static Keep keep{}"},
      {"an object declared with its type", "static struct Early {\n  Early() { EmbedZelResources(); }\n} early;\n",
       "an object of Early"},
      {"an object of a type derived from one that registers",
       "struct Base {\n  Base() { ConnectLists05(); }\n};\nstruct Derived : public Base {};\nDerived derived(1);\n",
       "a.cpp:5: Derived derived(1)"},
      {"an object holding one that registers",
       "struct Base {\n  Base() { ConnectLists05(); }\n};\nclass Holder {\n  Base base;\n};\nHolder holder;\n",
       "a.cpp:7: Holder holder"},
      // Nothing runs at load.
      {"a static of a function", "void Connect() {\n  static const bool once = (RegisterMenuCommands(), true);\n}\n", nullptr},
      {"a constant", "constexpr int kCount = Count();\nconst bool kOn = true;\nint count = 0;\n", nullptr},
      {"declarations", "void RegisterMenuCommands();\nCommandHandler RegisterCommandHandler(UINT id, CommandHandler handler);\n"
                       "extern const bool connected;\n",
       nullptr},
      {"an object made only when called",
       "struct Registrar {\n  Registrar() { RegisterCommandHandler(1, nullptr); }\n};\nvoid Use() { Registrar local; }\n"
       "Registrar MakeRegistrar();\nRegistrar Registered(int id, const CString& name);\n",
       nullptr},
      {"an object whose constructor connects nothing",
       "class CPreferences {\n public:\n  CPreferences() { Reset(); SetText(Name, \"\"); }\n};\nCPreferences Preferences;\n",
       nullptr},
      {"tables and texts", "const CString kTitle = \"Quorvane\";\nstatic const std::map<int, int> kRows = {{1, 2}};\n"
                           "size_t total = sizeof(Row) * 4;\n",
       nullptr},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> found = CallsRunAtLoad({{"a.cpp", c.source}}, listed);
    if (!c.found) {
      EXPECT_TRUE(found.empty()) << c.what << ": " << (found.empty() ? "" : found[0]);
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << c.what << ":\n" << c.source;
    EXPECT_NE(found[0].find(c.found), std::string::npos) << c.what << ": " << found[0];
  }
}

TEST(LoadTimeRegistration, TheListsConnectionsAreRead) {
  const std::set<std::string> listed = ListedConnections();
  for (const char* name : {"EmbedZelResources", "RegisterCommandHandler", "MemberSheetCalls", "ConnectLists05"})
    EXPECT_TRUE(listed.count(name)) << name;
  EXPECT_FALSE(listed.count("Preferences"));
}

TEST(LoadTimeRegistration, NoSourceRunsACallWhileTheProgramLoads) {
  const std::vector<source_text::FILE_TEXT>& files =
      source_text::SourceFiles({"platform", "library", "program", "converter", "cmake"});
  ASSERT_GT(files.size(), 1000u);
  for (const std::string& place : CallsRunAtLoad(files, ListedConnections()))
    ADD_FAILURE() << place << "\n  call it from ConnectProgramParts or ConnectConverterParts instead";
}

}  // namespace

// A free function is declared in a header of the folder that defines it, so
// a reader finds its body where its declaration points. A lower floor that
// needs a function of a higher one is handed it (ConnectProgramParts) instead
// of declaring it for itself.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/program/program_folders.h"

namespace {

namespace fs = std::filesystem;

// The text of a source without comments, string and character literals
// (emptied) and preprocessor lines.
std::string CodeOnly(const std::string& text) {
  std::string code;
  bool lineStart = true, directive = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (directive) {
      if (c == '\n' && text[i - 1] != '\\') directive = false;
      if (c == '\n') code += '\n';
      continue;
    }
    if (lineStart && c == '#') {
      directive = true;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      code += '\n';
      lineStart = true;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i = text.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
      code += ' ';
      continue;
    }
    if (c == '"' || c == '\'') {
      for (++i; i < text.size() && text[i] != c; ++i)
        if (text[i] == '\\') ++i;
      code += c;
      code += c;
      continue;
    }
    code += c;
    if (c == '\n') lineStart = true;
    else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
  }
  return code;
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The name a statement at namespace scope gives a free function
// ("Type Name(...)"), empty when it is none: a variable, a type, a member
// function (qualified), an operator, a function pointer or a macro.
std::string FreeFunctionName(const std::string& statement) {
  int angles = 0;
  size_t open = std::string::npos;
  for (size_t i = 0; i < statement.size() && open == std::string::npos; ++i) {
    if (statement[i] == '<') ++angles;
    else if (statement[i] == '>') --angles;
    else if (statement[i] == '=' && angles == 0) return {};
    else if (statement[i] == '(' && angles == 0) open = i;
  }
  if (open == std::string::npos) return {};
  size_t end = open;
  while (end > 0 && std::isspace(static_cast<unsigned char>(statement[end - 1]))) --end;
  size_t begin = end;
  while (begin > 0 && IsIdentifierChar(statement[begin - 1])) --begin;
  const std::string name = statement.substr(begin, end - begin);
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return {};
  if (begin >= 2 && statement.compare(begin - 2, 2, "::") == 0) return {};
  std::istringstream before(statement.substr(0, begin));
  std::string word;
  std::vector<std::string> words;
  while (before >> word) words.push_back(word);
  if (words.empty()) return {};  // a macro call
  static const std::set<std::string> kNotFunctions = {"typedef", "using", "friend", "return", "static",
                                                      "static_assert", "operator", "class", "struct", "enum",
                                                      "namespace", "decltype", "sizeof"};
  for (const std::string& w : words)
    if (kNotFunctions.count(w)) return {};
  if (kNotFunctions.count(name)) return {};
  return name;
}

enum class Found { kDeclaration, kDefinition };

// A line that only calls a macro, such as a message map's: it stands
// without a semicolon.
bool IsMacroLine(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  const size_t last = line.find_last_not_of(" \t");
  if (first == std::string::npos || line[last] != ')') return false;
  size_t i = first;
  while (i < line.size() && (std::isupper(static_cast<unsigned char>(line[i])) || line[i] == '_')) ++i;
  return i - first > 1 && line[i] == '(';
}

// Calls found(name, kind) for each free function a source declares or
// defines at namespace scope, outside unnamed namespaces.
void ScanFreeFunctions(const std::string& text, const std::function<void(const std::string&, Found)>& found) {
  const std::string code = CodeOnly(text);
  struct SCOPE {
    bool isNamespace;
    bool unnamed;
  };
  std::vector<SCOPE> scopes;
  std::string statement;
  auto atNamespaceScope = [&] {
    for (const SCOPE& s : scopes)
      if (!s.isNamespace) return false;
    return true;
  };
  auto inUnnamed = [&] {
    for (const SCOPE& s : scopes)
      if (s.unnamed) return true;
    return false;
  };
  std::istringstream lines(code);
  std::string line;
  while (std::getline(lines, line)) {
    if (atNamespaceScope() && statement.find_first_not_of(" \t\n") == std::string::npos && IsMacroLine(line))
      continue;
    for (char c : line + "\n") {
      if (!atNamespaceScope()) {
        if (c == '{') scopes.push_back({false, false});
        if (c == '}') scopes.pop_back();
        if (c == '}' && atNamespaceScope()) statement.clear();
        continue;
      }
      if (c == ';') {
        const std::string name = FreeFunctionName(statement);
        if (!name.empty() && !inUnnamed()) found(name, Found::kDeclaration);
        statement.clear();
      } else if (c == '{') {
        std::istringstream words(statement);
        std::string keyword, next;
        words >> keyword >> next;
        if (keyword == "namespace" || (keyword == "extern" && next == "\"\"")) {
          scopes.push_back({true, keyword == "namespace" && next.empty()});
        } else {
          const std::string name = FreeFunctionName(statement);
          if (!name.empty() && !inUnnamed()) found(name, Found::kDefinition);
          scopes.push_back({false, false});
        }
        statement.clear();
      } else if (c == '}') {
        if (!scopes.empty()) scopes.pop_back();
        statement.clear();
      } else {
        statement += c;
      }
    }
  }
}

struct PLACE {
  std::string folder;
  std::string file;  // below program/
};

TEST(ProgramDeclarations, FreeFunctionNamesAreFound) {
  const std::string source =
      "#include \"x.h\"\n"
      "// void Commented(int);\n"
      "int Declared(const CString& a,\n    int b = 0);\n"
      "extern int Variable;\n"
      "void (*Pointer)(int);\n"
      "std::function<void(int)> Returned();\n"
      "BEGIN_MESSAGE_MAP(CDlg, CDialog)\n  ON_BN_CLICKED(1, &CDlg::OnOne)\nEND_MESSAGE_MAP()\n"
      "namespace {\nvoid Hidden() {}\n}  // namespace\n"
      "namespace outer {\nbool Defined(int a) { return a > 0; }\n}\n"
      "void CDlg::Member() { if (x) { y(); } }\n"
      "class CType { void Method(); };\n"
      "static void Internal() {}\n"
      "template <class T>\nT Picked(T a) {\n  return a;\n}\n";
  std::vector<std::string> declared, defined;
  ScanFreeFunctions(source, [&](const std::string& name, Found kind) {
    (kind == Found::kDeclaration ? declared : defined).push_back(name);
  });
  EXPECT_EQ(declared, (std::vector<std::string>{"Declared", "Returned"}));
  EXPECT_EQ(defined, (std::vector<std::string>{"Defined", "Picked"}));
}

TEST(ProgramDeclarations, EachFunctionIsDeclaredInTheFolderThatDefinesIt) {
  const fs::path root = fs::path(QV_SOURCE_DIR) / "program";
  std::map<std::string, std::vector<PLACE>> declared, defined;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string file = entry.path().lexically_relative(root).generic_string();
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    ScanFreeFunctions(text.str(), [&](const std::string& name, Found kind) {
      if (kind == Found::kDefinition) defined[name].push_back({FolderOf(file), file});
      else if (ext == ".h") declared[name].push_back({FolderOf(file), file});
    });
  }
  ASSERT_GT(declared.size(), 500u);
  ASSERT_GT(defined.size(), 500u);
  for (const auto& [name, declarations] : declared) {
    const auto definitions = defined.find(name);
    if (definitions == defined.end()) continue;  // a template or a function of the platform
    for (const PLACE& declaration : declarations) {
      bool here = false;
      for (const PLACE& definition : definitions->second) here |= definition.folder == declaration.folder;
      if (here) continue;
      for (const PLACE& definition : definitions->second)
        ADD_FAILURE() << name << " is declared in program/" << declaration.file << " (" << declaration.folder
                      << ") but defined in program/" << definition.file << " (" << definition.folder << ")";
    }
  }
}

}  // namespace

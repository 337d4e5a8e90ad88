// Every help topic the program can open has its page, and every page is
// reached from the contents. A topic is a string literal such as "06.04" or
// "12.03c" anywhere in the sources (ViewHelp arguments, the help fields of the
// dialog and report tables, the report dialogs' constructors) or the first
// field of a tip. docs/help-topics.txt lists them with the files that name
// them; QV_UPDATE_GOLDENS=1 rewrites it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/program/source_text.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = QV_SOURCE_DIR;
const fs::path kPages = kRoot / "resources/quorvane/help";

// Calls whose arguments look like topics but are something else.
const char* const kNotTopics[] = {"WriteScoutNetField("};

// The topic of the literal opening at code[at] ("06.04", "12.03c"), else empty.
std::string TopicAt(const std::string& code, size_t at) {
  auto c = [&](size_t i) { return static_cast<unsigned char>(i < code.size() ? code[i] : '\0'); };
  if (!std::isdigit(c(at + 1)) || !std::isdigit(c(at + 2)) || c(at + 3) != '.' || !std::isdigit(c(at + 4)) ||
      !std::isdigit(c(at + 5)))
    return {};
  size_t end = at + 6;
  if (std::islower(c(end))) ++end;
  if (c(end) != '"') return {};
  return code.substr(at + 1, end - at - 1);
}

using Topics = std::map<std::string, std::set<std::string>>;  // id -> files naming it

Topics TopicsInUse() {
  Topics topics;
  for (const char* folder : {"program", "library"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string code = source_text::WithoutComments(source_text::ReadFile(entry.path()));
      const std::string file = entry.path().lexically_relative(kRoot).generic_string();
      for (size_t at = code.find('"'); at != std::string::npos; at = code.find('"', at + 1)) {
        const std::string id = TopicAt(code, at);
        if (id.empty()) continue;
        bool topic = true;
        for (const char* call : kNotTopics) {
          const size_t length = std::char_traits<char>::length(call);
          if (at >= length && code.compare(at - length, length, call) == 0) topic = false;
        }
        if (topic) topics[id].insert(file);
        at += id.size() + 1;  // past the closing quote
      }
    }
  }
  std::ifstream tips(kRoot / "resources/zel/tips/tips.txt");
  std::string line;
  while (std::getline(tips, line))
    if (!line.empty() && line[0] != '#') topics[line.substr(0, line.find('|'))].insert("resources/zel/tips/tips.txt");
  return topics;
}

std::string TopicList(const Topics& topics) {
  std::string text =
      "# Help topics the program opens (tests/program/help_topics_test.cpp keeps this list;\n"
      "# QV_UPDATE_GOLDENS=1 rewrites it). Each needs resources/quorvane/help/<id>.html.\n";
  for (const auto& [id, files] : topics) {
    text += id;
    for (const std::string& file : files) text += " " + file;
    text += "\n";
  }
  return text;
}

std::set<std::string> Pages() {
  std::set<std::string> pages;
  if (fs::is_directory(kPages))
    for (const auto& entry : fs::directory_iterator(kPages))
      if (entry.path().extension() == ".html") pages.insert(entry.path().filename().string());
  return pages;
}

// The pages a page links to (relative links to .html files, anchors dropped).
std::set<std::string> LinksOf(const std::string& page) {
  std::set<std::string> links;
  static const std::regex href(R"re(href="([^"#:/]+\.html)(#[^"]*)?")re");
  const std::string html = source_text::ReadFile(kPages / page);
  for (auto it = std::sregex_iterator(html.begin(), html.end(), href); it != std::sregex_iterator(); ++it)
    links.insert((*it)[1]);
  return links;
}

TEST(HelpTopics, TheListInDocsIsCurrent) {
  const Topics topics = TopicsInUse();
  ASSERT_GT(topics.size(), 100u);
  const fs::path list = kRoot / "docs/help-topics.txt";
  if (const char* update = std::getenv("QV_UPDATE_GOLDENS"); update && *update == '1') {
    std::ofstream(list, std::ios::binary) << TopicList(topics);
  }
  EXPECT_EQ(source_text::ReadFile(list), TopicList(topics)) << "run the test with QV_UPDATE_GOLDENS=1 to rewrite " << list;
}

TEST(HelpTopics, EveryTopicHasItsPage) {
  const std::set<std::string> pages = Pages();
  for (const auto& [id, files] : TopicsInUse())
    if (!pages.count(id + ".html"))
      ADD_FAILURE() << "help topic " << id << " (named in " << *files.begin() << ") has no page " << id << ".html";
}

TEST(HelpTopics, EveryPageIsReachedFromTheContentsAndEveryLinkLands) {
  const std::set<std::string> pages = Pages();
  ASSERT_TRUE(pages.count("00.00.html")) << "no contents page";
  std::set<std::string> reached = {"00.00.html"};
  std::vector<std::string> open = {"00.00.html"};
  while (!open.empty()) {
    const std::string page = open.back();
    open.pop_back();
    for (const std::string& link : LinksOf(page)) {
      if (!pages.count(link)) {
        ADD_FAILURE() << page << " links to " << link << ", which is not a page";
      } else if (reached.insert(link).second) {
        open.push_back(link);
      }
    }
  }
  for (const std::string& page : pages)
    if (!reached.count(page)) ADD_FAILURE() << page << " is not reached from the contents 00.00.html";
}

// Every page has the one skeleton: the style sheet, the way back to the
// contents, a title the page's heading repeats, and nothing the help must
// not carry (scripts, pictures, addresses outside the help).
TEST(HelpTopics, EveryPageHasTheSkeleton) {
  static const std::regex title("<title>([^<]*)</title>");
  static const std::regex heading("<h1>([^<]*)</h1>");
  static const std::regex banned(R"re(<script|<img|href="(https?:|mailto:|file:|www\.))re", std::regex::icase);
  const std::string head = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>";
  const std::string style = "<link rel=\"stylesheet\" href=\"help.css\"></head><body>";
  const std::string nav = "<p class=\"nav\"><a href=\"00.00.html\">Contents</a></p>";
  for (const std::string& page : Pages()) {
    const std::string html = source_text::ReadFile(kPages / page);
    std::smatch t, h;
    EXPECT_EQ(html.rfind(head, 0), 0u) << page << " does not begin as every page does";
    EXPECT_NE(html.find(style), std::string::npos) << page << " lacks help.css";
    EXPECT_NE(html.find(nav), std::string::npos) << page << " lacks the line back to the contents";
    if (std::regex_search(html, t, title) && std::regex_search(html, h, heading))
      EXPECT_EQ(t[1].str(), h[1].str()) << page << ": the title and the heading differ";
    else
      ADD_FAILURE() << page << " lacks its title or its heading";
    EXPECT_FALSE(std::regex_search(html, banned)) << page << " holds a script, a picture or an outside address";
  }
}

}  // namespace

// The named command ids of the main window's menus are the menu's own: every
// item below the framework's ids has exactly one name, and every name is an
// item of the menu with the same number.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

std::set<unsigned> MenuItemIds() {
  std::ifstream in(std::string(QV_SOURCE_DIR) + "/resources/quorvane/menus/369.menu");
  const std::regex item(R"(^\s*MENUITEM ".*" (\d+))");
  std::set<unsigned> ids;
  std::smatch match;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, match, item) && std::stoul(match[1]) < 0xE000) ids.insert(std::stoul(match[1]));
  return ids;
}

std::map<std::string, unsigned> NamedIds() {
  std::ifstream in(std::string(QV_SOURCE_DIR) + "/program/shared/menu_ids.h");
  const std::regex constant(R"(^constexpr UINT (ID_\w+) = (\d+);)");
  std::map<std::string, unsigned> names;
  std::smatch match;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, match, constant)) names[match[1]] = std::stoul(match[2]);
  return names;
}

TEST(MenuIds, EveryMenuItemHasOneNameAndEveryNameIsAnItem) {
  const std::set<unsigned> items = MenuItemIds();
  const std::map<std::string, unsigned> names = NamedIds();
  ASSERT_GT(items.size(), 150u);
  std::map<unsigned, int> named;
  for (const auto& [name, id] : names) {
    ++named[id];
    EXPECT_TRUE(items.count(id)) << name << " = " << id << " is no item of the menu";
  }
  for (unsigned id : items) EXPECT_EQ(named[id], 1) << "menu item " << id;
}

}  // namespace

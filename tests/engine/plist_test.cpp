/*
 * Checks the property list reader and writer against each other and against fixed text. Values go
 * out through save_plist or plist_text and come back through load_plist or parse_plist, which
 * return a result holding either a value or an error message. The tests pin down the exact output,
 * the markup the reader tolerates, the fallbacks of the Value accessors, and the file name and
 * line that start a parse error.
 */
#include "engine/plist.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/temp_folder.h"

namespace {

using engine::Value;

TEST(Plist, EveryTypeAndNestingSurvivesARoundTrip) {
  // Picks values that are easily damaged on the way: the 64-bit limits would lose digits if they
  // passed through a double, the padded string must keep its spaces, and the markup characters
  // must be escaped and restored.
  Value value(Value::Dict{
      {"int", 42},
      {"extremes", Value::Array{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}},
      {"reals", Value::Array{0.1, -2.5e-300, 1e300, 3.0}},
      {"flags", Value::Array{true, false}},
      {"strings", Value::Array{"", "  spaced  ", "a < b & c > \"d\" 'e'", "line\nbreak", "\xC3\xA9t\xC3\xA9"}},
      {"empty array", Value::Array{}},
      {"empty dict", Value::Dict{}},
      {"", "empty key"},
      {"capital_later_1", Value::Dict{{"image_name", Value::Array{"a.png", "b.png"}},
                                      {"nested", Value::Array{Value::Array{Value::Dict{{"deep", 1}}}}}}},
  });
  TempFolder folder;
  std::filesystem::path file = folder / "round.plist";
  ASSERT_EQ(engine::save_plist(value, file), "");
  engine::PlistResult loaded = engine::load_plist(file);
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  EXPECT_EQ(loaded.value, value);
  // The type travels in the element name and not in the digits, so 3.0 must not come back as the
  // integer 3.
  EXPECT_TRUE(loaded.value.get("reals").at(3).is_double()) << "a whole real stays a real";

  // A position of 0 means that the message begins with the file's path.
  EXPECT_EQ(engine::save_plist(Value::Array{1, Value()}, file).find(file.string()), 0u) << "null cannot be written";
}

// Files written by earlier versions are byte for byte what this one writes.
TEST(Plist, WritesTheEstablishedText) {
  // Keys come out in byte order whatever order they were added in, so capitals precede small
  // letters. The space after \x01 also ends the hex escape; without it the b would be read as part
  // of the number.
  Value value(Value::Dict{{"LevelOpen", 9},
                          {"FirstInstall", true},
                          {"Off", false},
                          {"volume", 0.5},
                          {"big", 100000.0},
                          {"name", "a&<>\"'\t\x01 b"},
                          {"", ""},
                          {"list", Value::Array{1, Value::Array{}, Value::Dict{}, Value::Array{-0.0}}}});
  // Empty arrays and dicts collapse to one tag while an empty string keeps its pair. Only &, < and
  // > become named entities, quotes and the tab stay as they are, and the control character turns
  // into a numeric reference. Reals keep their sign even at zero.
  EXPECT_EQ(
      *engine::plist_text(value),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n\t<dict>\n"
      "\t\t<key></key>\n\t\t<string></string>\n"
      "\t\t<key>FirstInstall</key>\n\t\t<true />\n"
      "\t\t<key>LevelOpen</key>\n\t\t<integer>9</integer>\n"
      "\t\t<key>Off</key>\n\t\t<false />\n"
      "\t\t<key>big</key>\n\t\t<real>1e+05</real>\n"
      "\t\t<key>list</key>\n\t\t<array>\n\t\t\t<integer>1</integer>\n\t\t\t<array />\n\t\t\t<dict />\n"
      "\t\t\t<array>\n\t\t\t\t<real>-0</real>\n\t\t\t</array>\n\t\t</array>\n"
      "\t\t<key>name</key>\n\t\t<string>a&amp;&lt;&gt;\"'\t&#01; b</string>\n"
      "\t\t<key>volume</key>\n\t\t<real>0.5</real>\n"
      "\t</dict>\n</plist>\n");
}

// Markup that property lists may carry around their values reads as it should.
TEST(Plist, ReadsCommentsCdataEntitiesAndLineEnds) {
  // The string mixes each form of text: &lt; gives <, &#65; gives A, &#x42; gives B, the unknown
  // &bogus; stays as written, the CR LF pair becomes one newline, and the CDATA content is
  // appended without being read as markup.
  engine::PlistResult result = engine::parse_plist(
      "<?xml version='1.0'?>\r\n<!DOCTYPE plist [ <!ENTITY x 'y'> ]><!-- saved -->\r\n<plist version=\"1.0\">"
      "<dict>\r\n<key>a&amp;b</key><string>&lt;&#65;&#x42;&bogus;\r\n<![CDATA[<c>]]></string>"
      "<key>space</key><string> </string></dict></plist>",
      "marks.plist");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.value.get("a&b").as_string(), "<AB&bogus;\n<c>");
  // White space between elements is skipped, but inside a string it is content, even when there is
  // nothing else.
  EXPECT_EQ(result.value.get("space").as_string(), " ");

  using namespace std::string_literals;
  // The s suffix keeps the full length of the literal, embedded and trailing NULs included; a
  // conversion from a plain char pointer would stop at the first one.
  engine::PlistResult cut = engine::parse_plist("<plist><string>a\x01\0b</string></plist>\0\0"s, "nul.plist");
  EXPECT_FALSE(cut.ok()) << "a NUL ends the text, here inside the string";
  engine::PlistResult padded = engine::parse_plist("<plist><string>a\x01</string></plist>\0\0"s, "padded.plist");
  ASSERT_TRUE(padded.ok()) << padded.error;
  EXPECT_EQ(*engine::plist_text(padded.value), *engine::plist_text(Value("a\x01")));
  // The written form uses a numeric reference for the control character, and reading it must give
  // the same value as the raw byte did.
  EXPECT_EQ(engine::parse_plist(*engine::plist_text(padded.value), "again.plist").value, padded.value);
}

TEST(Plist, ReadsAHandWrittenFileWithItsAccessors) {
  const char* text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- a question record -->
<dict>
	<key>which_type</key>	<integer> +1 </integer>
	<key>scale</key> <array><real>40</real><integer>35</integer><real>-1.5e1</real></array>
	<key>Label_Name</key> <string><![CDATA[Lion & ]]>cub</string>
	<key>when</key> <date>2014-02-01T10:00:00Z</date>
	<key>blob</key> <data>
		AAEC
		Aw==
	</data>
	<key>which_type</key> <integer>0</integer>
</dict>
</plist>)";
  engine::PlistResult result = engine::parse_plist(text, "ballon_pop.plist");
  ASSERT_TRUE(result.ok()) << result.error;
  const Value& v = result.value;
  // The earlier entry still has to parse, which shows that spaces and a plus sign around an
  // integer are accepted.
  EXPECT_EQ(v.get("which_type").as_int(-1), 0) << "a repeated key keeps its last value";
  EXPECT_EQ(v.get("scale").size(), 3u);
  EXPECT_EQ(v.get("scale").at(0).as_double(), 40.0);
  EXPECT_EQ(v.get("scale").at(1).as_double(), 35.0) << "as_double accepts an integer";
  EXPECT_EQ(v.get("scale").at(2).as_double(), -15.0);
  EXPECT_EQ(v.get("Label_Name").as_string(), "Lion & cub");
  EXPECT_EQ(v.get("when").as_string(), "2014-02-01T10:00:00Z");
  // Data is not decoded: the base64 text is kept with its white space removed, joining AAEC and
  // Aw==.
  EXPECT_EQ(v.get("blob").as_string(), "AAECAw==");

  // Wrong types and missing entries give fallbacks, never throw.
  EXPECT_EQ(v.get("Label_Name").as_int(7), 7);
  // Conversion runs one way only: as_double takes an integer, but as_int refuses a real, even a
  // whole one like 40.
  EXPECT_EQ(v.get("scale").at(0).as_int(7), 7);
  EXPECT_TRUE(v.get("absent").is_null());
  EXPECT_TRUE(v.get("scale").at(99).is_null());
  EXPECT_TRUE(v.get("scale").get("x").is_null());
  EXPECT_EQ(v.get("which_type").as_string(), "");
  EXPECT_TRUE(v.get("which_type").as_array().empty());
  // The stored integer is 0, so true can only be the fallback; numbers are not turned into
  // booleans.
  EXPECT_TRUE(v.get("which_type").as_bool(true));
  EXPECT_EQ(v.get("which_type").size(), 0u);
}

TEST(Plist, MalformedFilesNameTheFileAndTheLine) {
  std::string deep = "<plist>\n";
  for (int i = 0; i < 300; ++i) deep.insert(8, "<array>").append("</array>");
  deep += "</plist>";
  const struct {
    const char* label;
    std::string text;
    int line;
    const char* says;
  } cases[] = {
      {"empty file", "", 1, ""},
      {"unclosed element", "<plist>\n<dict>\n<key>a</key>\n<integer>1</integer>\n</plist>\n", 5, ""},
      {"unknown element", "<plist>\n<dict>\n<key>a</key>\n<number>1</number>\n</dict></plist>", 4, "<number>"},
      {"value without key", "<plist><dict>\n<key>a</key><true/>\n<false/>\n</dict></plist>", 3, "<key>"},
      {"key without value", "<plist>\n<dict><key>a</key>\n</dict></plist>", 2, "<key>a</key>"},
      {"bad integer", "<plist>\n\n<integer>12abc</integer></plist>", 3, "12abc"},
      {"integer too large", "<plist><integer>99999999999999999999</integer></plist>", 1, "integer"},
      {"bad real", "<plist>\n<array>\n<real>1.5.2</real></array></plist>", 3, "1.5.2"},
      {"empty real", "<plist><real/></plist>", 1, "real"},
      {"signs", "<plist>\n<integer>+-3</integer></plist>", 2, "+-3"},
      {"element in string", "<plist>\n<string>a<b/></string></plist>", 2, "<string>"},
      {"no value", "<plist>\n</plist>", 1, "no value"},
      {"two values", "<plist><true/>\n<false/></plist>", 2, "more than one"},
      {"nested too deeply", deep, 2, "deeply"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::PlistResult result = engine::parse_plist(c.text, "bad.plist");
    ASSERT_FALSE(result.ok());
    // A failed parse hands back null and not the part read so far.
    EXPECT_TRUE(result.value.is_null());
    std::string prefix = "bad.plist:" + std::to_string(c.line) + ": ";
    EXPECT_EQ(result.error.substr(0, prefix.size()), prefix) << result.error;
    EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
  }
}

TEST(Plist, MissingFileNamesTheFile) {
  TempFolder folder;
  engine::PlistResult result = engine::load_plist(folder / "absent.plist");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.find((folder / "absent.plist").string()), std::string::npos);
}

}  // namespace

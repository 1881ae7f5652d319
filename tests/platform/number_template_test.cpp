/*
 * Checks that a call fills one # field, copies the plain text up to the next and returns where
 * that one starts, or 0 when none is left; the caller passes the position back with the same
 * output.
 */
#include "platform/number_template.hpp"

#include <gtest/gtest.h>

using platform::format_number_template;

TEST(NumberTemplate, FillsFieldsAndReturnsTheNextOne) {
  std::string out;
  // 9 is the offset just past the colon.
  EXPECT_EQ(format_number_template(" [  ####:##  ]", 120, 0, out), 9);
  EXPECT_EQ(out, " [   120:");
  EXPECT_EQ(format_number_template(" [  ####:##  ]", 5, 9, out), 0);
  EXPECT_EQ(out, " [   120: 5  ]");
}

TEST(NumberTemplate, RoundingSignsAndOverflow) {
  struct Case {
    float number;
    const char* expected;
  };
  // Halves round away from zero; -1000 needs five characters in a field of four, so it is written
  // whole after a %.
  for (const Case c :
       {Case{0, "<   0>"}, Case{2.5f, "<   3>"}, Case{-2.5f, "<  -3>"}, Case{2.4f, "<   2>"}, Case{-12, "< -12>"},
        Case{-999, "<-999>"}, Case{-1000, "<%-1000>"}, Case{12345, "<%12345>"}, Case{9999, "<9999>"}}) {
    std::string out;
    EXPECT_EQ(format_number_template("<####>", c.number, 0, out), 0);
    EXPECT_EQ(out, c.expected) << c.number;
  }
}

TEST(NumberTemplate, TemplateWithoutFieldsAndAppending) {
  std::string out = "x";
  EXPECT_EQ(format_number_template("abc", 7, 0, out), 0);
  EXPECT_EQ(out, "xabc");
  out.clear();
  EXPECT_EQ(format_number_template("#-#-#", 1, 0, out), 2);
  EXPECT_EQ(format_number_template("#-#-#", 2, 2, out), 4);
  EXPECT_EQ(format_number_template("#-#-#", 3, 4, out), 0);
  EXPECT_EQ(out, "1-2-3");
}

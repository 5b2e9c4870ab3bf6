/*
 * Checks how GoogleTest prints Qt strings: quoted and escaped, a null QString like an empty one.
 */
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <string>

// A failed comparison shows the strings as text.
TEST(QtPrinters, ShowQtStringsAsQuotedText) {
    EXPECT_EQ(testing::PrintToString(QString("Ok")), "\"Ok\"");
    EXPECT_EQ(testing::PrintToString(QString()), "\"\"");
    EXPECT_EQ(testing::PrintToString(QString::fromUtf8("Caf\u00e9")),
              "\"Caf\\xC3\\xA9\"\n    As Text: \"Caf\u00e9\"");
    // The explicit length 4 keeps the bytes after the embedded NUL.
    EXPECT_EQ(testing::PrintToString(QByteArray("a\0b\n", 4)), "\"a\\0b\\n\"");
}

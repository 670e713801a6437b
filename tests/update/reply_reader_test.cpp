// Reading replies: every case is fed whole and one byte at a time, so no rule depends on where the
// network happens to split the stream.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "update/reply_reader.h"

namespace vantrel::update {
namespace {

using namespace std::string_literals;

// Not the same as an optional holding "": a 204 gives an empty body, a 404 gives this.
const std::optional<std::string> kFailure;

// One reply stream and what ReadAnswer must make of it.
struct ReplyCase {
  const char* what;
  std::string bytes;
  std::optional<std::string> body;  // nullopt: the request failed
  bool reset_at_end = false;        // the connection fails instead of closing
};

// Each header passed in brings its own CR LF; the blank line that ends the head is added here.
// With no headers at all the body runs up to the close.
std::string Ok(const std::string& headers, const std::string& body) {
  return "HTTP/1.1 200 OK\r\n" + headers + "\r\n" + body;
}

std::string OfSize(std::size_t size) { return std::string(size, 'x'); }

constexpr std::size_t kLimit = kReplyCap;

// An orderly close inside a body returns what has arrived ("0.2." of 8 announced bytes), while a
// reset at the same place is a failure. Chunked coding wins over Content-Length: with a length of
// 2 beside it, all 8 bytes still come back. In "3\r\n\r\n\r\r\n0" the size 3 covers CR LF CR, and
// the next CR LF closes the chunk. The overflowing size has 17 hex digits; cut to 64 bits it would
// become 2 and fit the "ab" behind it, so the overflow itself has to be noticed.
const ReplyCase kCases[] = {
    // Content-Length
    {"content-length", Ok("Content-Length: 8\r\n", "0.2.0.45"), "0.2.0.45"},
    {"content-length, later bytes not part of the body", Ok("Content-Length: 4\r\n", "0.2.0.45"), "0.2."},
    {"content-length 0", Ok("Content-Length: 0\r\n", "ignored"), ""},
    {"content-length, same twice", Ok("Content-Length: 3\r\ncontent-length: 3\r\n", "abc"), "abc"},
    {"content-length, early close gives what arrived", Ok("Content-Length: 8\r\n", "0.2."), "0.2."},
    {"content-length, reset before the end", Ok("Content-Length: 8\r\n", "0.2."), kFailure, true},
    {"content-length not a number", Ok("Content-Length: 8a\r\n", "0.2.0.45"), kFailure},
    {"content-length negative", Ok("Content-Length: -1\r\n", "0.2.0.45"), kFailure},
    {"content-length empty", Ok("Content-Length:\r\n", "0.2.0.45"), kFailure},
    {"content-length, two different", Ok("Content-Length: 3\r\nContent-Length: 4\r\n", "abcd"), kFailure},
    // chunked
    {"chunked with extensions and trailers",
     Ok("Transfer-Encoding: chunked\r\n", "4;name=value\r\n0.2.\r\n4 ; x=\"y\"\r\n0.45\r\n0\r\nX-Sum: 1\r\n\r\n"),
     "0.2.0.45"},
    {"chunked, hex sizes of either case",
     Ok("Transfer-Encoding: chunked\r\n", "a\r\n0123456789\r\nB\r\nabcdefghijk\r\n0\r\n\r\n"), "0123456789abcdefghijk"},
    {"chunked named among other codings, ahead of a length",
     Ok("Transfer-Encoding: foo, Chunked\r\nContent-Length: 2\r\n", "8\r\n0.2.0.45\r\n0\r\n\r\n"), "0.2.0.45"},
    {"chunked, data may hold CR and LF", Ok("Transfer-Encoding: chunked\r\n", "3\r\n\r\n\r\r\n0\r\n\r\n"), "\r\n\r"},
    {"chunked, early close inside a chunk", Ok("Transfer-Encoding: chunked\r\n", "8\r\n0.2."), "0.2."},
    {"chunked, early close after the last chunk", Ok("Transfer-Encoding: chunked\r\n", "2\r\nab\r\n0\r\n"), "ab"},
    {"chunked, reset inside a chunk", Ok("Transfer-Encoding: chunked\r\n", "8\r\n0.2."), kFailure, true},
    {"chunked, size not hex", Ok("Transfer-Encoding: chunked\r\n", "zz\r\nab\r\n0\r\n\r\n"), kFailure},
    {"chunked, size missing", Ok("Transfer-Encoding: chunked\r\n", "\r\nab\r\n0\r\n\r\n"), kFailure},
    {"chunked, size with 0x", Ok("Transfer-Encoding: chunked\r\n", "0x2\r\nab\r\n0\r\n\r\n"), kFailure},
    {"chunked, size negative", Ok("Transfer-Encoding: chunked\r\n", "-2\r\nab\r\n0\r\n\r\n"), kFailure},
    {"chunked, size overflowing", Ok("Transfer-Encoding: chunked\r\n", "10000000000000002\r\nab\r\n0\r\n\r\n"),
     kFailure},
    {"chunked, data longer than its size", Ok("Transfer-Encoding: chunked\r\n", "2\r\nabc\r\n0\r\n\r\n"), kFailure},
    // up to the close
    {"close-delimited, bytes unchanged", "HTTP/1.0 200 OK\r\n\r\n0.2.0.45\r\n \t\0\xff"s, "0.2.0.45\r\n \t\0\xff"s},
    {"close-delimited, reset", "HTTP/1.0 200 OK\r\n\r\n0.2.0.45", kFailure, true},
    {"bare LF line ends", "HTTP/1.1 200 OK\nContent-Length: 3\n\nabc", "abc"},
    {"folded header line", Ok("Content-Length:\r\n 3\r\n", "abc"), "abc"},
    // statuses
    {"100 then 200", "HTTP/1.1 100 Continue\r\n\r\n" + Ok("Content-Length: 8\r\n", "0.2.0.45"), "0.2.0.45"},
    {"two 100 then 200", "HTTP/1.1 100 A\r\nX: 1\r\n\r\nHTTP/1.1 100 B\r\n\r\n" + Ok("", "v"), "v"},
    {"204", "HTTP/1.1 204 No Content\r\n\r\n", ""},
    {"204 ignores a length", "HTTP/1.1 204 No Content\r\nContent-Length: 3\r\n\r\nabc", ""},
    {"201 is an answer", "HTTP/1.1 201 Created\r\nContent-Length: 1\r\n\r\n1", "1"},
    {"299 is an answer", "HTTP/1.1 299 Whatever\r\nContent-Length: 1\r\n\r\n1", "1"},
    {"status without reason", "HTTP/1.1 200\r\nContent-Length: 1\r\n\r\n1", "1"},
    {"200 with Location", Ok("Location: http://elsewhere/\r\nContent-Length: 8\r\n", "0.2.0.45"), kFailure},
    {"302", "HTTP/1.1 302 Found\r\nLocation: http://h/v.php\r\nContent-Length: 8\r\n\r\n0.2.0.45", kFailure},
    {"304", "HTTP/1.1 304 Not Modified\r\n\r\n", kFailure},
    {"404 with a body", "HTTP/1.1 404 Not Found\r\nContent-Length: 8\r\n\r\n0.2.0.45", kFailure},
    {"500", "HTTP/1.1 500 Oops\r\n\r\n0.2.0.45", kFailure},
    {"101", "HTTP/1.1 101 Switching Protocols\r\n\r\n0.2.0.45", kFailure},
    {"199", "HTTP/1.1 199 Odd\r\n\r\n0.2.0.45", kFailure},
    {"300", "HTTP/1.1 300 Choices\r\n\r\n0.2.0.45", kFailure},
    // broken heads
    {"nothing at all", "", kFailure},
    {"closed inside the status line", "HTTP/1.1 200 OK", kFailure},
    {"closed inside the headers", "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n", kFailure},
    {"closed after a 100", "HTTP/1.1 100 Continue\r\n\r\n", kFailure},
    {"not HTTP", "ICY 200 OK\r\n\r\n0.2.0.45", kFailure},
    {"empty line first", "\r\nHTTP/1.1 200 OK\r\n\r\n0.2.0.45", kFailure},
    {"status of four digits", "HTTP/1.1 2000 OK\r\n\r\n0.2.0.45", kFailure},
    {"status of two digits", "HTTP/1.1 20 OK\r\n\r\n0.2.0.45", kFailure},
    {"no blank before the status", "HTTP/1.1200 OK\r\n\r\n0.2.0.45", kFailure},
    {"version without minor", "HTTP/1 200 OK\r\n\r\n0.2.0.45", kFailure},
    {"lower-case protocol", "http/1.1 200 OK\r\n\r\n0.2.0.45", kFailure},
    {"header without colon", Ok("Content-Length 8\r\n", "0.2.0.45"), kFailure},
    {"header name with blank", Ok("Content-Length : 8\r\n", "0.2.0.45"), kFailure},
    {"folded line before any header", "HTTP/1.1 200 OK\r\n folded\r\n\r\nv", kFailure},
    // the cap: heads and body together
    {"exactly at the cap",
     [] {
       // The head counts towards the cap. It is 19 bytes long, so kLimit - 19 bytes of body bring
       // the total to exactly kLimit, which is still accepted.
       const std::string head = "HTTP/1.0 200 OK\r\n\r\n";
       return head + OfSize(kLimit - head.size());
     }(),
     OfSize(kLimit - std::string("HTTP/1.0 200 OK\r\n\r\n").size())},
    {"one byte past the cap, close-delimited",
     [] {
       // One byte more than the row above. No length announces the excess, so it shows only while
       // reading, and the result is then a failure, not a body cut to fit.
       const std::string head = "HTTP/1.0 200 OK\r\n\r\n";
       return head + OfSize(kLimit - head.size() + 1);
     }(),
     kFailure},
    {"length past the cap", Ok("Content-Length: 65536\r\n", "v"), kFailure},
    {"huge length", Ok("Content-Length: 99999999999999999999999999\r\n", "v"), kFailure},
    {"chunk past the cap", Ok("Transfer-Encoding: chunked\r\n", "10000\r\nv"), kFailure},
    {"chunks adding up past the cap",
     Ok("Transfer-Encoding: chunked\r\n",
        [] {
          // No chunk is too big by itself: each holds 400 hex, or 1024, bytes. Together the 70
          // hold 71680, more than the 65536 that is already refused as a Content-Length, so the
          // sum has to be checked as well as each size.
          std::string chunks;
          for (int i = 0; i < 70; ++i) chunks += "400\r\n" + OfSize(0x400) + "\r\n";
          return chunks + "0\r\n\r\n";
        }()),
     kFailure},
    {"head past the cap", Ok("X-Pad: " + OfSize(kLimit) + "\r\n", "v"), kFailure},
    {"endless 100 replies",
     [] {
       // Replies with status 100 are skipped, but their 25 bytes each count towards the cap;
       // otherwise a server could keep the reader busy without end. The good 200 behind them
       // starts past the cap and must not be reached.
       std::string replies;
       while (replies.size() <= kLimit) replies += "HTTP/1.1 100 Continue\r\n\r\n";
       return replies + Ok("", "v");
     }(),
     kFailure},
};

// The quotes tell an empty body from a failure in the test's output.
std::string Printable(const std::optional<std::string>& body) {
  return body ? "\"" + *body + "\"" : std::string("failure");
}

TEST(ReplyReader, Rules) {
  // Pieces of 4096 take the short rows whole, while those near the cap are still split. Pieces of
  // 1 put a break between every CR and its LF, inside sizes and inside header names.
  for (const std::size_t step : {std::size_t{4096}, std::size_t{1}}) {
    for (const ReplyCase& c : kCases) {
      MemorySource source(c.bytes, step, c.reset_at_end);
      // A new head for each case, so nothing is carried over from the one before.
      std::optional<ReplyHead> head;
      const auto body = ReadAnswer(source, head);
      EXPECT_EQ(body, c.body) << c.what << " (pieces of " << step << "): got " << Printable(body);
    }
  }
}

// The head comes back through its own parameter, so it is there even when the answer is a failure.
// The client relies on this to keep the cookies of a 302.
TEST(ReplyReader, HeadOfAFailureStillArrives) {
  MemorySource source("HTTP/1.1 302 Found\r\nSet-Cookie: sid=1\r\nLocation:  /x \r\n\r\n");
  std::optional<ReplyHead> head;
  EXPECT_FALSE(ReadAnswer(source, head));
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 302);
  // FindHeader returns a pointer, null when there is no such header, so this must stop the test
  // before the lines below dereference it. Names are found in any letter case, and the blanks
  // around "/x" are gone from the value.
  ASSERT_NE(FindHeader(*head, "location"), nullptr);
  EXPECT_EQ(*FindHeader(*head, "LOCATION"), "/x");
  EXPECT_EQ(*FindHeader(*head, "Set-Cookie"), "sid=1");
}

// Runs the same rows under a much smaller cap, so that many stop partway through a head, a length
// or a chunk. The outcome is not compared with the row's body, which holds for the full cap only;
// just the bounds are checked.
TEST(ReplyReader, NeverTakesMoreThanTheCap) {
  constexpr std::size_t kSmallCap = 64;
  for (const ReplyCase& c : kCases) {
    // 64 is not a multiple of 3: after 21 full pieces 63 bytes are taken, and another full one
    // would make 66. A reader that checked the cap only after reading would be caught here.
    MemorySource source(c.bytes, 3);
    ReplyReader reader(source, kSmallCap);
    if (const auto head = reader.ReadHead()) {
      const auto body = reader.ReadBody(*head);
      if (body) {
        EXPECT_LE(body->size(), kSmallCap) << c.what;
      }
    }
    // Stands outside the branches because the bound also holds when the head or the body failed.
    EXPECT_LE(reader.Consumed(), kSmallCap) << c.what;
  }
}

}  // namespace
}  // namespace vantrel::update

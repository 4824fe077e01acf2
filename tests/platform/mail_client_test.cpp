/*
 * Sends a message through CurlMailService to an SMTP peer on a loopback server and checks both
 * ends: the result and error the caller gets, and the commands the peer captured. The capture is
 * shared with the running server, so each test joins the server before it locks and reads it.
 */
#include "platform/mail_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "support/loopback_server.h"
#include "support/smtp_peer.h"

namespace platform {
namespace {

using testing_support::LoopbackServer;
using testing_support::SmtpCapture;
using testing_support::SmtpOnce;

MailMessage Report() { return {"game@example.com", "makers@example.com", "Crash", "It froze.", {}}; }

TEST(MailClientTest, ServerThatNeverAnswersTheMessagesEndIsLeftAtTheAccountsTimeout) {
    SmtpCapture got;
    std::mutex lock;
    // The peer takes the whole message but stays silent after its end, the point where a client
    // waits for the final answer.
    LoopbackServer server(SmtpOnce(got, lock, {.answerEndOfData = false}), std::chrono::seconds(60));
    // The last field is the account's timeout, 2 seconds.
    SmtpAccount account{"127.0.0.1", server.Port(), "game@example.com", "secret-password-17", "", 2};
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(CurlMailService().Send(account, Report(), error));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(error.empty());
    // Far below libcurl's own 120 s wait for an answer.
    EXPECT_LT(took, std::chrono::seconds(15));
    server.Join();
    std::lock_guard<std::mutex> guard(lock);
    // The peer had the message although Send reported failure, so a failed send does not prove
    // that nothing arrived.
    EXPECT_TRUE(got.accepted);
    EXPECT_EQ(std::count(got.commands.begin(), got.commands.end(), "QUIT"), 0) << "no goodbye waited for";
}

TEST(MailClientTest, AnsweringServerGetsTheMessageAndAGoodbye) {
    SmtpCapture got;
    std::mutex lock;
    LoopbackServer server(SmtpOnce(got, lock));
    SmtpAccount account{"localhost", server.Port(), "game@example.com", "secret-password-17", "", 2};
    std::string error;
    EXPECT_TRUE(CurlMailService().Send(account, Report(), error)) << error;
    server.Join();
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_TRUE(got.accepted);
    EXPECT_EQ(got.commands.back(), "QUIT");
}

}  // namespace
}  // namespace platform

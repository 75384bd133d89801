// Moving a save: issue a code, re-upload silently, receive and complete on another device, and
// the old device learning that its save moved away.
#include <regex>

#include "server_fixture.h"

namespace velmora_server::testing {
namespace {

// Plays both devices of a transfer through one client: a device is only the key and password that
// a request carries. Upload with kIssue returns a new password, and with an empty type it replaces
// the save under a password already issued. Receive fetches the save and leaves the password open,
// Complete spends it, and Check tells the old device how things stand.
constexpr const char* kIssue = "DataBackUpTypeInheritanceCodeIssuance";
const std::string kEndPoint = "/zarn/EndPoint/";

// Base64 text as long as that of a save of that many bytes.
std::string Base64Of(size_t bytes, char fill) {
  // Every 3 bytes, or part of them, take 4 characters: 4 bytes give 8, and 2,000,000 give
  // 2,666,668.
  return std::string((bytes + 2) / 3 * 4, fill);
}

// The user_key names the owner of the save in every call, so the new device also sends the old
// device's key.
class TransferTest : public ServerTest {
 protected:
  // In an upload the field client_password holds the type of the request. The password itself goes
  // into issued_client_password, which is left out when there is none.
  Answer Upload(const std::string& key, const std::string& type, const std::string& savedata,
                const std::string& issued = "") {
    Fields f = {{"client_password", type}, {"user_key", key}};
    if (!issued.empty()) f.push_back({"issued_client_password", issued});
    f.push_back({"savedata", savedata});
    return Post(kEndPoint + "inheritanceUserDataSave", f);
  }
  // Here client_password is the real password again.
  Answer Receive(const std::string& id, const std::string& password) {
    return Post(kEndPoint + "inheritance", {{"user_key", id}, {"client_password", password}});
  }
  Answer Complete(const std::string& id, const std::string& password) {
    return Post(kEndPoint + "inheritanceComplete", {{"user_key", id},
                                                    {"client_password", password},
                                                    {"device_name", "Pixel 9"},
                                                    {"device_os", "Android 15"}});
  }
  // Answers 202 when the save has moved, 400 while the code still waits and 401 for a password
  // that this user never had.
  int Check(const std::string& key, const std::string& password) {
    return StatusOf(Post(kEndPoint + "inheritanceCheckComplete",
                         {{"user_key", key}, {"client_password", password}}));
  }
  std::string Issue(const std::string& key, const std::string& savedata = "c2F2ZQ==") {
    const Answer a = Upload(key, kIssue, savedata);
    EXPECT_EQ(StatusOf(a), 200);
    return a.body.value("client_password", "");
  }
};

TEST_F(TransferTest, ASaveMovesFromOneUserToAnother) {
  const std::string oldKey = NewUser();
  // Needed only to try the right password with the wrong user below.
  const std::string newDeviceKey = NewUser();
  ASSERT_EQ(AddPoints(oldKey, 40, "p1"), 205);

  const Answer issued = Upload(oldKey, kIssue, Base64Of(2'000'000, 'A'));
  ASSERT_EQ(StatusOf(issued), 200);
  const std::string password = issued.body["client_password"];
  EXPECT_TRUE(std::regex_match(password, std::regex("[a-z0-9]{12,}"))) << password;
  EXPECT_EQ(issued.body["inheritance_created"], "2026-06-01 12:00:00");

  AddSeconds(3600);
  const Answer silent = Upload(oldKey, "", "bmV3ZXI=", password);
  ASSERT_EQ(StatusOf(silent), 200);
  EXPECT_EQ(silent.body["client_password"], "") << "a silent re-upload keeps the password";
  // An hour has passed, yet the code keeps its first time, so a re-upload does not extend it.
  EXPECT_EQ(silent.body["inheritance_created"], "2026-06-01 12:00:00");

  // A wrong password and another user's key give 401, an unknown key 501. None of these tries
  // spends the password, as the next receive shows.
  EXPECT_EQ(StatusOf(Receive(oldKey, "wrongpassword1")), 401);
  EXPECT_EQ(StatusOf(Receive("unknown0key0abc", password)), 501);
  EXPECT_EQ(StatusOf(Receive(newDeviceKey, password)), 401);
  const Answer got = Receive(oldKey, password);
  ASSERT_EQ(StatusOf(got), 201);
  // The save from the silent re-upload, not the large first one.
  EXPECT_EQ(got.body["jsondata"], "bmV3ZXI=");
  EXPECT_EQ(got.body["user_key"], oldKey);
  // The points on the server come along with the save.
  EXPECT_EQ(got.body["point"]["velmora_point"]["free"], 40);
  EXPECT_EQ(got.body["game_id"], 7);

  const Answer done = Complete(oldKey, password);
  ASSERT_EQ(StatusOf(done), 202);
  EXPECT_EQ(done.body["Game"]["state"], 200);
  EXPECT_EQ(StatusOf(Receive(oldKey, password)), 401) << "a spent password";
  EXPECT_EQ(StatusOf(Complete(oldKey, password)), 401);

  // The old device still holds the password and learns that its save has moved.
  EXPECT_EQ(Check(oldKey, password), 202);
  EXPECT_EQ(StatusOf(Upload(oldKey, "", "eA==", password)), 202);
  // The spent password marks the sender as the old device, so even kIssue gets 202 and no new
  // code. Issue below sends no password and succeeds with the same key.
  EXPECT_EQ(StatusOf(Upload(oldKey, kIssue, "eA==", password)), 202);

  // The new device, which now uses the key, can issue a code of its own.
  const std::string next = Issue(oldKey);
  EXPECT_NE(next, password);
  EXPECT_EQ(Check(oldKey, next), 400) << "its code still waits";
  // The old password is still remembered as moved after a new code was issued.
  EXPECT_EQ(Check(oldKey, password), 202);
}

TEST_F(TransferTest, ACodeLastsItsPeriodAndANewCodeReplacesIt) {
  const std::string key = NewUser();
  const std::string first = Issue(key);
  // The world sets a period of 30 days. Day 29 is still inside it, and one day more makes exactly
  // 30, which is already too late.
  AddSeconds(int64_t{29} * 86400);
  EXPECT_EQ(StatusOf(Receive(key, first)), 201);
  AddSeconds(86400);
  EXPECT_EQ(StatusOf(Receive(key, first)), 401) << "30 days have passed";

  const std::string second = Issue(key);
  EXPECT_EQ(StatusOf(Receive(key, first)), 401);
  EXPECT_EQ(StatusOf(Receive(key, second)), 201);
  EXPECT_EQ(Check(key, "nothing0at0all"), 401);
}

TEST_F(TransferTest, UploadRefusals) {
  const std::string key = NewUser();
  // Well formed, so the refusal is a 400 inside a 200 answer; the malformed uploads below give
  // -400.
  EXPECT_EQ(StatusOf(Upload(key, "", "c2F2ZQ==")), 400) << "nothing to re-upload to";
  EXPECT_EQ(StatusOf(Upload(key, "SomethingElse", "c2F2ZQ==")), -400);
  EXPECT_EQ(StatusOf(Upload(key, kIssue, "not base64!")), -400);
  EXPECT_EQ(StatusOf(Post(kEndPoint + "inheritanceUserDataSave",
                          {{"client_password", kIssue}, {"user_key", key}})),
            -400);
  // 7,000,000 bytes make 9,333,336 characters, which is over the limit, while the 2,000,000 bytes
  // of the first test pass.
  EXPECT_EQ(StatusOf(Upload(key, kIssue, Base64Of(7'000'000, 'A'))), -413);
  EXPECT_EQ(StatusOf(Upload(key, "", "c2F2ZQ==")), 400) << "refused uploads issued nothing";
}

TEST_F(TransferTest, InPreparationSwitchNeedsAnOpenCode) {
  const std::string key = NewUser();
  auto flip = [&](const char* flag) {
    return StatusOf(Post(kEndPoint + "inheritanceDataSaveInPreparationSwitch",
                         {{"user_key", key}, {"in_preparation", flag}}));
  };
  EXPECT_EQ(flip("1"), 400);
  Issue(key);
  EXPECT_EQ(flip("1"), 211);
  // Switching off answers with 211 just as switching on does; the code must be open for both.
  EXPECT_EQ(flip("0"), 211);
  EXPECT_EQ(flip("yes"), -400);
}

TEST_F(TransferTest, ThePasswordIsStoredOnlyAsAHash) {
  const std::string key = NewUser();
  const std::string password = Issue(key);
  // Stops here because an empty text would be found at position 0 of any file and blame the
  // storage.
  ASSERT_FALSE(password.empty());
  // Stopped first, so that the files are read when the server no longer writes to them.
  server->Stop();
  for (const auto& entry : fs::directory_iterator(dir / "data")) {
    // Binary mode keeps the bytes as they are, so the plain password would be found anywhere in a
    // file.
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace velmora_server::testing

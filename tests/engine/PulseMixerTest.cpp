// The sound server's mixer against the test command's server: it reaches the
// output this process's own stream plays into, whichever output is the
// default, and reads and writes each channel of it.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/media/GstInit.h"
#include "platform/media/PlaybinDevice.h"
#include "platform/mixer/PulseMixer.h"
#include "support/FileBytes.h"
#include "support/ProgramHarness.h"
#include "support/SoundServer.h"
#include "support/TestFolder.h"
#include "support/TestMedia.h"

namespace {

using platform::MixerComponent;
using platform::MixerControlType;

std::string PactlText(const QStringList& arguments) {
  return Pactl(arguments).value_or(std::string());
}

// Each channel's raw level of a sink, as pactl prints them.
std::vector<std::uint32_t> SinkChannels(const std::string& sink) {
  const std::string text = PactlText({"get-sink-volume", QString::fromStdString(sink)});
  static const std::regex channel(R"([a-z][a-z0-9-]*: +([0-9]+) +/)");
  std::vector<std::uint32_t> levels;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), channel);
       it != std::sregex_iterator(); ++it)
    levels.push_back(static_cast<std::uint32_t>(std::stoul((*it)[1])));
  return levels;
}

class PulseMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (PactlText({"info"}).empty())
      GTEST_SKIP() << "no sound server (the test command starts one)";
    default_sink_ = PactlText({"get-default-sink"});
    default_sink_ = default_sink_.substr(0, default_sink_.find('\n'));
  }
  void TearDown() override {
    if (!module_.empty()) PactlText({"unload-module", QString::fromStdString(module_)});
  }
  // A second output beside the default one, gone after the test.
  void MakeOtherSink() {
    module_ = PactlText({"load-module", "module-null-sink", "sink_name=aubade_other"});
    module_ = module_.substr(0, module_.find('\n'));
  }

  std::string default_sink_;
  std::string module_;
};

TEST_F(PulseMixerTest, ReachesTheOutputThisProcessPlaysIntoNotTheDefault) {
  MakeOtherSink();
  ASSERT_FALSE(module_.empty());
  auto before = platform::OpenPulseMixer();
  ASSERT_TRUE(before);
  EXPECT_EQ(before->OutputName(), default_sink_) << "no stream of ours yet: the default";

  platform::EnsureGstInit();
  ProgramHarness folder;
  const std::string song = folder.Folder() + "song.wav";
  testmedia::WriteWav(song, 2000);
  auto device = platform::NewPlaybinDevice();
  device->Open(song, {});
  ASSERT_TRUE(device->Play());
  // Moved as the desktop's sound settings move one program to another output.
  std::string stream;
  ASSERT_TRUE(testmedia::RunEventsUntil([&] { return !(stream = AubadeStream()).empty(); }, 10000));
  std::smatch index;
  ASSERT_TRUE(std::regex_search(stream, index, std::regex(R"(Sink Input #([0-9]+))")));
  const std::string stream_index = index[1];
  PactlText({"move-sink-input", QString::fromStdString(stream_index), "aubade_other"});
  auto mixer = platform::OpenPulseMixer();
  ASSERT_TRUE(mixer);
  EXPECT_EQ(mixer->OutputName(), "aubade_other");
  const auto volume = mixer->FindControl(MixerComponent::WaveOut, MixerControlType::Volume);
  ASSERT_TRUE(volume);
  ASSERT_TRUE(mixer->WriteChannels(*volume, {13107, 19661}));
  EXPECT_EQ(SinkChannels("aubade_other"), (std::vector<std::uint32_t>{13107, 19661}));
  EXPECT_EQ(mixer->Read(*volume), 19661u) << "one value: the loudest channel";
  EXPECT_NE(SinkChannels(default_sink_), SinkChannels("aubade_other")) << "the default untouched";
  device.reset();
}

TEST_F(PulseMixerTest, TurnsToAnOutputByNameAndRefusesOneThatIsNotThere) {
  MakeOtherSink();
  auto mixer = platform::OpenPulseMixer();
  ASSERT_TRUE(mixer);
  EXPECT_TRUE(mixer->UseOutput("aubade_other"));
  EXPECT_EQ(mixer->OutputName(), "aubade_other");
  EXPECT_FALSE(mixer->UseOutput("unplugged-headset"));
  EXPECT_EQ(mixer->OutputName(), "aubade_other");
  const auto mute = mixer->FindControl(MixerComponent::WaveOut, MixerControlType::Mute);
  ASSERT_TRUE(mute);
  ASSERT_TRUE(mixer->Write(*mute, 1));
  EXPECT_NE(PactlText({"get-sink-mute", "aubade_other"}).find("yes"), std::string::npos);
}

// libpulse starts a server of its own for a client that finds none
// (autospawn) unless the client says not to, and never for root. So the look
// is made in a child process of an ordinary user (nobody, where the test runs
// as root) with a home and a runtime folder of its own, no server named, none
// published on the display, and a client configuration that allows autospawn.
TEST(PulseMixerWithoutServer, NoServerGivesNoMixerAndStartsNone) {
  namespace fs = std::filesystem;
  if (QStandardPaths::findExecutable("pulseaudio").isEmpty())
    GTEST_SKIP() << "pulseaudio is not installed: there is nothing to start";
  TestFolder home("aubade-no-server");
  const fs::path runtime = home.Path() / "runtime";
  const fs::path config = home.Path() / "client.conf";
  fs::create_directories(runtime);
  std::ofstream(config) << "autospawn = yes\nauto-connect-display = no\n";
  constexpr uid_t kNobody = 65534;
  const bool root = ::getuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(home.Path().c_str(), kNobody, kNobody), 0);
    for (const auto& entry : fs::recursive_directory_iterator(home.Path()))
      ASSERT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
  }
  fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(3);
    ::setenv("HOME", home.Path().c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home.Path() / "config").c_str(), 1);
    ::setenv("PULSE_CLIENTCONFIG", config.c_str(), 1);
    for (const char* name : {"PULSE_SERVER", "PULSE_RUNTIME_PATH", "PULSE_COOKIE", "DISPLAY"})
      ::unsetenv(name);
    ::_exit(platform::OpenPulseMixer() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const fs::path pid_file = runtime / "pulse/pid";
  const bool started = fs::exists(pid_file);
  if (started) ::kill(std::stoi(FileBytes(pid_file.string())), SIGTERM);  // not left running
  ASSERT_TRUE(WIFEXITED(status)) << status;
  ASSERT_NE(WEXITSTATUS(status), 3) << "could not become nobody";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a mixer was found with no server";
  EXPECT_FALSE(started) << "a sound server was started";
}

}  // namespace

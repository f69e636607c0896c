// The media log, for finding out why there is no sound: with aubade.media
// turned on a failed open tells the engine's own debug text, which the user's
// error text leaves out, and AUBADE_DUMP_GRAPH collects the pipeline's graph.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/media/PlaybinDevice.h"
#include "support/TestMedia.h"

namespace {

std::vector<std::string>* captured = nullptr;

void Capture(QtMsgType, const QMessageLogContext& context, const QString& text) {
  if (captured && context.category && std::string(context.category) == "aubade.media")
    captured->push_back(text.toStdString());
}

class MediaDiagnosticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(graphs_.isValid());
    captured = &lines_;
    previous_ = qInstallMessageHandler(Capture);
    QLoggingCategory::setFilterRules("aubade.media.debug=true");
    testmedia::WriteText(Broken());
  }
  void TearDown() override {
    QLoggingCategory::setFilterRules("");
    qInstallMessageHandler(previous_);
    captured = nullptr;
    unsetenv("AUBADE_DUMP_GRAPH");
  }

  std::string Broken() const { return dir_.filePath("words.mp3").toStdString(); }

  // The user's text of the failed open of the broken file.
  std::string OpenBroken() {
    auto device = platform::NewPlaybinDevice();
    try {
      device->Open(Broken(), {});
    } catch (const platform::EMCIDeviceError& error) {
      return error.Message();
    }
    ADD_FAILURE() << "the broken file opened";
    return {};
  }

  std::string LogWith(const std::string& part) const {
    for (const auto& line : lines_)
      if (line.find(part) != std::string::npos) return line;
    return {};
  }

  QStringList Graphs() const { return QDir(graphs_.path()).entryList({"*.dot"}, QDir::Files); }

  QTemporaryDir dir_;
  QTemporaryDir graphs_;
  std::vector<std::string> lines_;
  QtMessageHandler previous_ = nullptr;
};

// The debug text names the element that failed, by its place in the pipeline.
TEST_F(MediaDiagnosticsTest, AFailedOpenLogsTheEnginesDebugTextAndItsTime) {
  const std::string text = OpenBroken();
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find("GstPlayBin"), std::string::npos) << "debug text in the user's text";

  const std::string debug = LogWith("debug text:");
  EXPECT_NE(debug.find("/GstPlayBin:"), std::string::npos) << debug;
  EXPECT_NE(debug.find(text), std::string::npos) << "the user's text beside it: " << debug;
  EXPECT_NE(LogWith("could not open").find(" ms: " + text), std::string::npos);
  EXPECT_TRUE(Graphs().isEmpty()) << "a graph without being asked";
}

TEST_F(MediaDiagnosticsTest, AFailedOpenWritesThePipelineGraphWhereAsked) {
  setenv("AUBADE_DUMP_GRAPH", graphs_.path().toLocal8Bit().constData(), 1);
  OpenBroken();
  const QStringList graphs = Graphs();
  ASSERT_EQ(graphs.size(), 1) << "graphs: " << graphs.join(", ").toStdString();
  QFile graph(QDir(graphs_.path()).filePath(graphs.front()));
  ASSERT_TRUE(graph.open(QIODevice::ReadOnly));
  const QByteArray dot = graph.readAll();
  EXPECT_TRUE(dot.startsWith("digraph")) << dot.left(80).toStdString();
  EXPECT_TRUE(dot.contains("playbin")) << "not the pipeline's graph";
  EXPECT_FALSE(LogWith("wrote the pipeline graph").empty());
}

}  // namespace

// The winner's sound through a real PulseAudio server of the test's own, with
// one null sink whose monitor is recorded: after the server was missing or
// went away, a later sound asks it again once the quiet time has passed.
#include "ui/board/alert_sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

const QString Sink = QStringLiteral("kelvor_test");
// Loud from this sample on; silence stays below Silent.
constexpr int Heard = 1000;
constexpr int Silent = 64;
// The first sound of a run loads the sound library and connects; a loaded
// machine makes that slow.
constexpr auto HeardLimit = 20s;
// Longer than the sound's own answer limit (half a second), so the sound has
// been given up by then.
constexpr auto AnswerGiven = 1500ms;
// The quiet time the sound is given: long enough to start a server and
// listen once within it, short enough to wait for.
constexpr std::chrono::milliseconds QuietTime = 8s;

using Clock = std::chrono::steady_clock;

void wait(std::chrono::milliseconds time) {
    QTest::qWait(static_cast<int>(time.count()));
}

// A PulseAudio server of the test's own with only a null sink and a socket.
class SoundServer {
  public:
    explicit SoundServer(const QString& folder) : folder_(folder) {}
    ~SoundServer() { stop(); }

    QString address() const {
        return QStringLiteral("unix:") + folder_ + QStringLiteral("/native");
    }

    bool start() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_);
        environment.insert(QStringLiteral("HOME"), folder_);
        process_ = std::make_unique<QProcess>();
        process_->setProcessEnvironment(environment);
        process_->setStandardOutputFile(QProcess::nullDevice());
        process_->setStandardErrorFile(folder_ + QStringLiteral("/pulse.log"), QIODevice::Append);
        process_->start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--log-target=stderr"), QStringLiteral("-L"),
                         QStringLiteral("module-null-sink sink_name=") + Sink, QStringLiteral("-L"),
                         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") +
                             folder_ + QStringLiteral("/native")});
        if (!process_->waitForStarted()) {
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        while (!answers()) {
            if (waited.elapsed() > 15000 || process_->state() != QProcess::Running) {
                return false;
            }
            QTest::qWait(100);
        }
        return true;
    }

    void stop() {
        if (process_ && process_->state() == QProcess::Running) {
            process_->terminate();
            process_->waitForFinished(10000);
        }
        process_.reset();
    }

    // The loudest sample the sink played while `action` ran and until a sound
    // was heard (at most HeardLimit) or, where none is expected, two seconds.
    int loudestDuring(const std::function<void()>& action, bool expectSound) {
        const QString path = folder_ + QStringLiteral("/recording.raw");
        QFile::remove(path);
        QProcess recorder;
        recorder.setProcessEnvironment(clientEnvironment());
        recorder.start(QStringLiteral("parec"),
                       {QStringLiteral("-d"), Sink + QStringLiteral(".monitor"),
                        QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                        QStringLiteral("--channels=1"), QStringLiteral("--rate=22050"), path});
        if (!QTest::qWaitFor([&] { return QFile(path).size() > 0; }, 15000)) {
            return -1;
        }
        // The monitor passes on what the sink plays only once the sink has
        // run a while.
        wait(1000ms);
        action();
        const auto until = Clock::now() + (expectSound ? HeardLimit : 2000ms);
        while (Clock::now() < until && !(expectSound && loudest(path) >= Heard)) {
            QTest::qWait(250);
        }
        recorder.terminate();
        recorder.waitForFinished(10000);
        return loudest(path);
    }

  private:
    QProcessEnvironment clientEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), address());
        return environment;
    }

    bool answers() const {
        QProcess info;
        info.setProcessEnvironment(clientEnvironment());
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        return info.waitForFinished(10000) && info.exitStatus() == QProcess::NormalExit &&
               info.exitCode() == 0;
    }

    static int loudest(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return 0;
        }
        const QByteArray data = file.readAll();
        int most = 0;
        for (qsizetype at = 0; at + 1 < data.size(); at += 2) {
            const auto sample = static_cast<qint16>(static_cast<quint8>(data[at]) |
                                                    static_cast<quint8>(data[at + 1]) << 8);
            most = std::max(most, std::abs(int{sample}));
        }
        return most;
    }

    QString folder_;
    std::unique_ptr<QProcess> process_;
};

} // namespace

class AlertSoundTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<SoundServer> server_;

  private slots:
    void init() {
        QVERIFY(folder_.isValid());
        server_ = std::make_unique<SoundServer>(folder_.path());
        // The sound library finds the server where a player's session says.
        qputenv("PULSE_SERVER", server_->address().toUtf8());
    }
    void cleanup() { server_.reset(); }

    void laterSoundAsksServerAgainAfterQuietTime_data() {
        QTest::addColumn<bool>("serverAtFirst");
        QTest::newRow("server started after the first sound") << false;
        QTest::newRow("server stopped and started again") << true;
    }
    void laterSoundAsksServerAgainAfterQuietTime() {
        QFETCH(bool, serverAtFirst);
        kelvor::AlertSound sound(QuietTime);
        if (serverAtFirst) {
            QVERIFY(server_->start());
            QVERIFY(server_->loudestDuring([&] { sound.play(); }, true) >= Heard);
            // A slow first answer (the library loading) keeps it quiet a while.
            wait(QuietTime + 500ms);
            server_->stop();
        }
        const auto failed = Clock::now();
        sound.play();
        wait(AnswerGiven);

        QVERIFY(server_->start());
        const int withinQuietTime = server_->loudestDuring([&] { sound.play(); }, false);
        QVERIFY2(Clock::now() - failed < QuietTime,
                 "starting the server took longer than the quiet time");
        QVERIFY2(withinQuietTime >= 0 && withinQuietTime <= Silent,
                 qPrintable(QStringLiteral("the server was asked again within the quiet time "
                                           "(loudest sample %1)")
                                .arg(withinQuietTime)));

        wait(std::chrono::duration_cast<std::chrono::milliseconds>(failed + QuietTime + 500ms -
                                                                   Clock::now()));
        const int afterQuietTime = server_->loudestDuring([&] { sound.play(); }, true);
        QVERIFY2(afterQuietTime >= Heard,
                 qPrintable(QStringLiteral("the sound after the quiet time was not heard "
                                           "(loudest sample %1)")
                                .arg(afterQuietTime)));
    }

    // A server restarted between two sounds (after an update, say) dropped
    // the connection: the next sound connects anew and is heard.
    void serverRestartedBetweenSoundsIsHeard() {
        kelvor::AlertSound sound(QuietTime);
        QVERIFY(server_->start());
        QVERIFY(server_->loudestDuring([&] { sound.play(); }, true) >= Heard);
        // A slow first answer (the library loading) keeps it quiet a while.
        wait(QuietTime + 500ms);
        server_->stop();
        QVERIFY(server_->start());
        const int loudest = server_->loudestDuring([&] { sound.play(); }, true);
        QVERIFY2(loudest >= Heard,
                 qPrintable(QStringLiteral("the sound after the restart was not heard "
                                           "(loudest sample %1)")
                                .arg(loudest)));
    }
};

QTEST_MAIN(AlertSoundTest)
#include "alert_sound_test.moc"

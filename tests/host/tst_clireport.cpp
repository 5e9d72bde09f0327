// SPDX-License-Identifier: MIT
// The command that writes a report for support.
#include "host/shared/datasetlock.h"
#include "mapsprogram.h"
#include <QDateTime>
#include <QDirIterator>
#include <QtTest>

class CliReportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { maps = std::make_unique<MapsProgram>(); }
    void cleanup() { maps.reset(); }

    void whatIsThereIsTold();
    void theQueueIsToldFromTheSettingsFile();
    void journalsAndLeftoversAreTold();
    void theLastLogLinesAreTold();
    void theLogDoesNotGrowForEver();
    void nothingPersonalIsTold_data();
    void nothingPersonalIsTold();
    void proxiesLoseTheirHosts_data();
    void proxiesLoseTheirHosts();
    void theWellKnownPlaceKeepsItsPath();
    void nothingIsChanged();
    void aDamagedDataRootIsTold_data();
    void aDamagedDataRootIsTold();
    void anotherProgramAtWorkIsTold();
    void aFileThatIsThereIsNotReplaced();
    void withoutANameTheFileIsInTheCurrentFolder();
    void aFileThatCannotBeWrittenIsSaid();
    void jsonTellsWhereTheReportIs();
    void aSecondFileIsAUsageError();

private:
    QByteArray report() const { return maps->run(words("report -")).out; }
    QString settingsFile() const
    {
        return maps->homeFolder() + QLatin1String("/.config/vexa/vexa.conf");
    }
    // In a home with this name, with these variables.
    QByteArray reportOf(const QString &home, const QMap<QString, QString> &variables,
                        const QStringList &options = {}) const
    {
        QProcessEnvironment environment = maps->environment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QLatin1String("/.config"));
        for (auto variable = variables.begin(); variable != variables.end(); ++variable)
            environment.insert(variable.key(), variable.value());
        ChildProgram child(QStringLiteral(VEXA_MAPS_PROGRAM), options + words("report -"),
                           environment);
        child.waitForFinished();
        return child.output();
    }

    std::unique_ptr<MapsProgram> maps;
};

namespace {

// Everything below a folder: what it is, its bytes, and when it was written.
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo info = entries.fileInfo();
        tree[path] = info.lastModified().toString(Qt::ISODateWithMs).toUtf8()
            + (info.isFile() ? TestFile::read(path) : QByteArray());
    }
    return tree;
}

} // namespace

#define VERIFY_HAS(text, part) QVERIFY2((text).contains(part), (text).constData())

void CliReportTest::whatIsThereIsTold()
{
    maps->addEurope();
    QCOMPARE(maps->run(words("refresh")).code, 0);
    QCOMPARE(maps->run(words("install FI")).code, 0);
    TestFile::write(maps->tileFolder() + QLatin1String("/config.cfg"),
                    QByteArray("\1\0\0\0\0\0\0\0\x17\0\0\0\7\0\0\0", 16));

    const ProgramRun run = maps->run(words("report -"));

    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QByteArray());
    for (const char *part : {"[Versions]\nVexa:               0.1.0\n",
                             ", built with " QT_VERSION_STR "\n",
                             "Archives:           libarchive ",
                             "Kernel:             linux ",
                             "\nMap data:           <data>: folder\n",
                             "\nHome folder:        <home>: folder\n",
                             "\nData set:           Tessarin\n",
                             "\nTile cache:         folder, tiles 2\n",
                             "\nMaps version:       26.11.21.00\n",
                             "\nMOS version:        1.0.23.7\n",
                             "\nCatalogue:          catalog-26.11.21.00.xml: file, regions 4\n",
                             "\nInstalled:          FI\n",
                             "[Free space]\n<data>:             ",
                             "\nUpdate:             none, from \"\" to \"\"\n",
                             "\nExchange of sets:   none\n",
                             "\nSuspension:         0, none\n",
                             "\nAt work:            no program\n",
                             "\n<data>/cities/Tessarin: folder\n",
                             "  regionname-lang-001.xml\n",
                             "<data>: the folder of the map data"})
        VERIFY_HAS(run.out, part);
}

void CliReportTest::theQueueIsToldFromTheSettingsFile()
{
    TestFile::write(settingsFile(),
                    "[General]\nisSuspended=true\n[download]\nbytesReceived=131072\n"
                    "[requests]\n1\\id=FI\n1\\url=\"http://maps.example.org/FI.zip\"\n"
                    "1\\filename="
                        + maps->homeFolder().toUtf8().replace("data", "d\\x61ta")
                        + "/MyDocs/.vexa/tmp/FI.zip\nsize=1\n");

    const QByteArray text = report();

    for (const char *part :
         {"\nSuspension:         1, by the user\n", "\ndownload/bytesReceived: 131072\n",
          "\nrequests/1/id:      FI\n", "\nrequests/1/url:     http://maps.example.org/FI.zip\n",
          "\nrequests/1/filename: <home>/MyDocs/.vexa/tmp/FI.zip\n"})
        VERIFY_HAS(text, part);
}

void CliReportTest::journalsAndLeftoversAreTold()
{
    TestFile::write(maps->engineFolder() + QLatin1String("/installs.json"),
                    R"({"installs":[{"attempt":7,"files":["a/3/x.cdt"],"id":"FI","phase":"moving",
                        "retries":2,"url":"http://maps.example.org/FI.zip#7"}],"version":1})");
    TestFile::write(maps->engineFolder() + QLatin1String("/removals.json"),
                    R"({"removals":["SE"],"version":1})");
    TestFile::write(
        maps->engineFolder() + QLatin1String("/update.json"),
        R"({"fromVersion":"26.11.21.00","phase":"installing","version":"26.12.01.00"})");
    TestFile::write(maps->downloadFolder() + QLatin1String("/AX.zip"), "12345");
    TestFile::write(maps->catalogFolder() + QLatin1String("/content.xml.hTgsrE"), "12");
    TestFile::write(maps->catalogFolder() + QLatin1String("_new/content.xml"),
                    "<directory map-version=\"26.12.01.00\"/>");

    const QByteArray text = report();

    for (const char *part :
         {"\nInstall:            FI: moving, attempt 7, begun again 2, tiles 1, http:",
          "//maps.example.org/FI.zip#7\n", "\nRemoval:            SE\n",
          "\nUpdate:             installing, from \"26.11.21.00\" to \"26.12.01.00\"\n",
          "\nData set:           Tessarin_new\n", "\nMaps version:       26.12.01.00\n"})
        VERIFY_HAS(text, part);
    for (const char *left : {"\\n +5  \\S+Z  AX.zip\\n", "\\n +2  \\S+Z  content.xml.hTgsrE\\n"})
        QVERIFY2(QRegularExpression(QLatin1String(left)).match(QString::fromUtf8(text)).hasMatch(),
                 left);
}

void CliReportTest::theLastLogLinesAreTold()
{
    maps->addEurope();
    QCOMPARE(maps->run(words("refresh")).code, 0);
    QCOMPARE(maps->run(words("install AX")).code, 4); // its archive is missing

    const QByteArray text = report();

    const auto log = text.mid(text.indexOf("[Last log lines]\n"));
    for (const char *part : {": refresh\n", ": install\n", "[ERROR] Failed: ", "AX"})
        VERIFY_HAS(log, part);
    QVERIFY(log.indexOf(": refresh\n") < log.indexOf(": install\n"));
    // What was asked for with the report itself is no news.
    QVERIFY(!log.contains(": report"));
}

void CliReportTest::theLogDoesNotGrowForEver()
{
    const QString path = maps->engineFolder() + QLatin1String("/vexa-maps.log");
    TestFile::write(path, QByteArray("a line\n").repeated(20000) + "the last one\n");

    QCOMPARE(maps->run(words("cancel")).code, 0);

    QVERIFY(QFileInfo(path).size() < 200);
    const QByteArray text = report();
    QVERIFY(text.indexOf("the last one\n") < text.indexOf(": cancel\n"));
    QVERIFY(text.contains("the last one\n"));
    QCOMPARE(text.count("a line\n"), 98);
}

void CliReportTest::nothingPersonalIsTold_data()
{
    QTest::addColumn<QByteArray>("line"); // of the log
    QTest::addColumn<QByteArray>("shown");
    const auto row = [](const char *line, const char *shown) {
        QTest::newRow(line) << QByteArray(line) << QByteArray(shown);
    };
    row("in /HOME/x", "in <home>/x");
    row("in \"/HOME\"", "in \"<home>\"");
    row("in /HOME.", "in <home>.");
    row("in file:///HOME/x", "in file://<home>/x");
    row("in /HOME-2/x", "in <home>-2/x");
    row("in /media/annabelle/x", "in /media/<user>/x");
    row("of annabelle and Annabellex", "of <user> and Annabellex");
    row("annabellexy", "annabellexy");
    row("in /home/user/MyDocs/cities", "in /home/user/MyDocs/cities");
    row("http://anna:secret@maps.example.org/x", "http://<credentials>@maps.example.org/x");
    row("http://anna:sec@ret@maps.example.org/x", "http://<credentials>@maps.example.org/x");
    row("https://maps.example.org/x?token=secret#1", "https://maps.example.org/x?<query>#1");
    row("http://a@b.org/ and http://c@d.org/",
        "http://<credentials>@b.org/ and "
        "http://<credentials>@d.org/");
    row("mail to a@b.org", "mail to a@b.org");
}

void CliReportTest::nothingPersonalIsTold()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, shown);
    const QString home = maps->scratchPath(QStringLiteral("people/annabelle"));
    line.replace("/HOME", home.toUtf8());
    TestFile::write(home + QLatin1String("/MyDocs/.vexa/vexa-maps.log"), line + '\n');
    TestFile::write(home + QLatin1String("/.config/vexa/vexa.conf"),
                    "[requests]\n1\\dest=" + home.toUtf8() + "/cities\n");
    TestFile::write(home + QLatin1String("/.config/vexa/maps.conf"), "[network]\nmanual=true\n");

    const QByteArray text = reportOf(home, {{QStringLiteral("USER"), QStringLiteral("annabelle")}},
                                     words("--base-uri http://anna:secret@maps.example.org/?x=y"));

    VERIFY_HAS(text, '\n' + shown + '\n');
    VERIFY_HAS(text, "requests/1/dest:    <home>/cities\n");
    VERIFY_HAS(text, "network/manual:     true\n");
    VERIFY_HAS(text, "http://<credentials>@maps.example.org/?<query>");
    QVERIFY2(!text.contains("secret"), text.constData());
    QVERIFY2(!text.contains(home.toUtf8()), text.constData());
    // The map data is where it is on every device, and has that name.
    VERIFY_HAS(text, "\nMap data:           /home/user/MyDocs: ");
}

void CliReportTest::proxiesLoseTheirHosts_data()
{
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("with everything") << QStringLiteral("http://me:pw@proxy.home:3128/")
                                     << QByteArray("http://<credentials>@<proxy>:3128");
    QTest::newRow("host and port")
        << QStringLiteral("proxy.home:3128") << QByteArray("<proxy>:3128");
    QTest::newRow("host") << QStringLiteral("proxy.home") << QByteArray("<proxy>");
    QTest::newRow("numbers") << QStringLiteral("socks5://[::1]:1080")
                             << QByteArray("socks5://<proxy>:1080");
    QTest::newRow("something") << QStringLiteral("//x/y@z/proxy.home") << QByteArray("<proxy>");
}

void CliReportTest::proxiesLoseTheirHosts()
{
    QFETCH(QString, proxy);
    QFETCH(QByteArray, shown);

    const QByteArray text = reportOf(maps->scratchPath(QStringLiteral("home")),
                                     {{QStringLiteral("http_proxy"), proxy},
                                      {QStringLiteral("no_proxy"), QStringLiteral("proxy.home")}});

    VERIFY_HAS(text, "\nhttp_proxy:         " + shown + '\n');
    VERIFY_HAS(text, "\nno_proxy:           <proxy>\n");
    QVERIFY2(!text.contains("proxy.home"), text.constData());
}

// Only looked at, like all that a report tells of.
void CliReportTest::theWellKnownPlaceKeepsItsPath()
{
    const QByteArray text =
        reportOf(QStringLiteral("/home/user"), {{QStringLiteral("USER"), QStringLiteral("user")}});

    VERIFY_HAS(text, "\nMap data:           /home/user/MyDocs: ");
    VERIFY_HAS(text, "\n/home/user/MyDocs/.vexa/tmp: ");
    VERIFY_HAS(text, "\nHome folder:        <home>: ");
    VERIFY_HAS(text, "<home>/.config/vexa");
    QVERIFY2(!text.contains("<user>/"), text.constData());
}

void CliReportTest::nothingIsChanged()
{
    maps->addEurope();
    QCOMPARE(maps->run(words("refresh")).code, 0);
    QCOMPARE(maps->run(words("install FI")).code, 0);
    // A library that read these would put them in order.
    TestFile::write(settingsFile(),
                    "[requests]\n1\\id=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n");
    TestFile::write(settingsFile() + QLatin1String(".lock"), "");
    TestFile::write(maps->catalogFolder() + QLatin1String("/content.xml.hTgsrE"), "12");
    TestFile::write(maps->downloadFolder() + QLatin1String("/AX.zip"), "12345");
    TestFile::write(maps->engineFolder() + QLatin1String("/removals.json"),
                    R"({"removals":["FI"],"version":1})");
    const auto before = treeOf(maps->dataFolder());

    const ProgramRun run = maps->run(words("report -"));

    QCOMPARE(run.code, 0);
    QCOMPARE(treeOf(maps->dataFolder()), before);

    // And where nothing is, nothing is made.
    QVERIFY(QDir(maps->dataFolder()).removeRecursively());
    const ProgramRun empty = maps->run(words("report -"));
    QCOMPARE(empty.code, 0);
    VERIFY_HAS(empty.out, "\nMap data:           <data>: missing\n");
    QVERIFY(!QFileInfo::exists(maps->dataFolder()));
}

void CliReportTest::aDamagedDataRootIsTold_data()
{
    QTest::addColumn<QString>("file"); // below the data folder
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("a file in its place")
        << QString() << QByteArray("x") << QByteArray("<data>: file");
    QTest::newRow("no content") << QStringLiteral("/cities/Tessarin/content.xml")
                                << QByteArray("<directory map-version=\"1\"><")
                                << QByteArray("Maps version:       none");
    QTest::newRow("a folder in place of the content")
        << QStringLiteral("/cities/Tessarin/content.xml/x") << QByteArray("")
        << QByteArray("content.xml:        folder");
    QTest::newRow("a damaged exchange")
        << QStringLiteral("/cities/.vexa-swap.json") << QByteArray("{")
        << QByteArray("The note <data>/cities/.vexa-swap.json is damaged");
    QTest::newRow("settings that are none")
        << QStringLiteral("/.vexa-home/.config/vexa/vexa.conf")
        << QByteArray("\0\xff[[=\\x\\\n=\nisSuspended=true\x1b\n[x\n\\", 40)
        << QByteArray("isSuspended:        true?");
    QTest::newRow("installs that are none")
        << QStringLiteral("/.vexa-home/MyDocs/.vexa/installs.json") << QByteArray("[[[")
        << QByteArray("  installs.json");
    QTest::newRow("a folder in place of the log")
        << QStringLiteral("/.vexa-home/MyDocs/.vexa/vexa-maps.log/x") << QByteArray("")
        << QByteArray("[Last log lines]\nnone");
}

void CliReportTest::aDamagedDataRootIsTold()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, shown);
    TestFile::write(maps->dataFolder() + file, bytes);

    const ProgramRun run = maps->run(words("report -"));

    QCOMPARE(run.code, 0);
    VERIFY_HAS(run.out, shown);
    VERIFY_HAS(run.out, "[Placeholders]"); // it went on to its end
}

void CliReportTest::anotherProgramAtWorkIsTold()
{
    qputenv("VEXA_MYDOCS", QFile::encodeName(maps->dataFolder()));
    qputenv("HOME", QFile::encodeName(maps->homeFolder()));
    DataSetLock lock;
    QVERIFY(lock.tryLock());

    VERIFY_HAS(report(),
               "\nAt work:            process "
                   + QByteArray::number(QCoreApplication::applicationPid()) + '\n');
}

void CliReportTest::aFileThatIsThereIsNotReplaced()
{
    const QString path = maps->scratchPath(QStringLiteral("mine.txt"));
    const QStringList command {QStringLiteral("report"), path};
    QCOMPARE(maps->run(command).code, 0);
    TestFile::write(path, "mine");

    const ProgramRun run = maps->run(command);

    QCOMPARE(run.code, 1);
    VERIFY_HAS(run.err, "is there already");
    QCOMPARE(TestFile::read(path), QByteArray("mine"));
    QCOMPARE(maps->run(command + QStringList {QStringLiteral("--force")}).code, 0);
    QVERIFY(TestFile::read(path).startsWith("Report of vexa-maps"));

    // Nor what a link may lead to one day.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(maps->scratchPath(QStringLiteral("nowhere")), path));
    QCOMPARE(maps->run(command).code, 1);
}

void CliReportTest::withoutANameTheFileIsInTheCurrentFolder()
{
    const QString folder = maps->scratchPath(QStringLiteral("current"));
    QVERIFY(QDir().mkpath(folder));
    ChildProgram shell(QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"), QStringLiteral("cd \"$0\" && \"$1\" report"), folder,
                        QStringLiteral(VEXA_MAPS_PROGRAM)},
                       maps->environment());

    QCOMPARE(shell.waitForFinished(), 0);

    QCOMPARE(shell.output(),
             QByteArray("The report is in vexa-report.txt. Look through it before you send it.\n"));
    QVERIFY(TestFile::read(folder + QLatin1String("/vexa-report.txt"))
                .startsWith("Report of vexa-maps"));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

void CliReportTest::aFileThatCannotBeWrittenIsSaid()
{
    const ProgramRun run = maps->run(words("report /proc/nowhere/x"));

    QCOMPARE(run.code, 1);
    VERIFY_HAS(run.err, "/proc/nowhere/x cannot be written");
}

void CliReportTest::jsonTellsWhereTheReportIs()
{
    const QString path = maps->scratchPath(QStringLiteral("r.txt"));

    QCOMPARE(maps->run({QStringLiteral("report"), QStringLiteral("--json"), path}).object(),
             (QJsonObject {{QStringLiteral("file"), path}}));
    QVERIFY(maps->run(words("report --json -"))
                .object()
                .value(QLatin1String("report"))
                .toString()
                .startsWith(QLatin1String("Report of vexa-maps")));
}

void CliReportTest::aSecondFileIsAUsageError()
{
    const ProgramRun run = maps->run(words("report a b"));

    QCOMPARE(run.code, 2);
    VERIFY_HAS(run.err, "report --help");
}

QTEST_GUILESS_MAIN(CliReportTest)
#include "tst_clireport.moc"

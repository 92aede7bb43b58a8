// The class record on a real PostgreSQL server started for the test: the
// set-up run twice, each login's limits tried directly against the server,
// names a person may have, and the administrator's tool as a school's IT
// would run it.

#include "server/scratchserver.h"

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

const QString kPupil = u"김민수"_s;
const QString kOther = u"O'Brien; DROP TABLE answer;--"_s;
const QString kTeacher = u"이 선생"_s;
const QString kPassword = ScratchClass::password();

// An answer of one day (days before today), its skills as sent.
classdb::ClassAnswer judged(bool right, const QString &skills, const QString &missed = {},
                            const QString &mixups = {}, int daysAgo = 0)
{
    static int answered = 0;
    const QDate day = QDate::currentDate().addDays(-daysAgo);
    return {QUuid::createUuid().toString(QUuid::WithoutBraces),
            QDateTime(day, QTime(10, 0)).addSecs(++answered),
            day,
            u"write"_s,
            u"노랑, 보라, 적색, 금색"_s,
            {},
            right,
            {},
            2,
            skills,
            missed,
            mixups};
}

// Every sum of the class, a line each, in one order.
QStringList sums(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(uR"(SELECT t::text FROM pupil_day t UNION ALL SELECT t::text FROM skill_day t
               UNION ALL SELECT t::text FROM mixup_day t ORDER BY 1)"_s);
    QStringList lines;
    while (q.next())
        lines << q.value(0).toString();
    return lines;
}

// One pupil's figure of the sums, 0 when there is none.
int sumOf(QSqlDatabase &db, const QString &sql, const QString &pupil)
{
    QSqlQuery q(db);
    return !classdb::runBound(q, sql, {pupil}) && q.next() ? q.value(0).toInt() : 0;
}

// One answer row as a pupil's computer sends it, under `pupil`.
bool sendAnswer(QSqlDatabase &db, const QString &pupil, bool right = true)
{
    QSqlQuery q(db);
    q.prepare(uR"(INSERT INTO answer (id, pupil, at, day, kind, question, given, correct, slip,
                                      seconds, skills, missed)
                  VALUES (?, ?, now(), current_date, 'read', '노랑, 보라, 적색, 금색',
                          '4.7KΩ ±5%', ?, '', 3.5, 'digit-4 digit-7', ''))"_s);
    q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
    q.addBindValue(pupil);
    q.addBindValue(right);
    return q.exec();
}

bool runs(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql);
}

qint64 count(QSqlDatabase &db)
{
    QSqlQuery q(db);
    return q.exec(u"SELECT count(*) FROM answer"_s) && q.next() ? q.value(0).toLongLong() : -1;
}

struct Tool {
    int code;
    QString out, err;
};

Tool tool(const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(QStringLiteral(PALLADO_CLASS_TOOL), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

using Answers = std::vector<classdb::ClassAnswer>;
Q_DECLARE_METATYPE(Answers)

class tst_ClassAdmin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void setUpTwiceKeepsEverything();
    void sumsAsCountedAfresh_data();
    void sumsAsCountedAfresh();
    void versionTwoTakesTheRowTrigger();
    void eachLoginDoesOnlyItsJob();
    void toolAsTheSchoolRunsIt();

private:
    std::unique_ptr<ScratchClass> m_server;
};

void tst_ClassAdmin::initTestCase()
{
    m_server = std::make_unique<ScratchClass>();
    if (!m_server->started())
        QSKIP(ScratchServer::kNotStarted);
    const QString failed = m_server->setUp({kPupil, kOther}, {kTeacher});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void tst_ClassAdmin::setUpTwiceKeepsEverything()
{
    {
        ScratchConnection pupil(m_server->login(kPupil));
        QVERIFY(pupil.isOpen());
        QVERIFY(sendAnswer(pupil.db(), kPupil));
    }
    QVERIFY(!classdb::setUp(m_server->admin()));
    ScratchConnection admin(m_server->admin());
    QSqlDatabase &db = admin.db();
    QCOMPARE(count(db), 1);
    QSqlQuery q(db);
    QVERIFY(q.exec(u"SELECT version FROM class_version"_s) && q.next());
    QCOMPARE(q.value(0).toInt(), classdb::kVersion);
    QVERIFY(!q.next());
    // The password is kept as SCRAM, never as it was typed.
    QVERIFY(q.exec(u"SELECT rolpassword FROM pg_authid WHERE rolname = '김민수'"_s) && q.next());
    QVERIFY(q.value(0).toString().startsWith(u"SCRAM-SHA-256$"_s));
}

void tst_ClassAdmin::sumsAsCountedAfresh_data()
{
    // What the trigger adds, one answer at a time, for the pupil: answers
    // and right ones of all days; violet asked and right; colour pairs.
    QTest::addColumn<Answers>("sent");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("violetAsked");
    QTest::addColumn<int>("violetRight");
    QTest::addColumn<int>("pairs");
    const QString k47 = u"digit-4 digit-7 multiplier-2 tolerance-5%"_s;
    const QString asBlue = uR"([["보라","파랑"]])"_s;
    QTest::newRow("a skill named twice counts twice")
        << Answers{judged(false, u"digit-7 digit-7"_s, u"digit-7"_s)} << 1 << 0 << 2 << 0 << 0;
    QTest::newRow("no skill") << Answers{judged(true, {})} << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("colour pairs that are no JSON: kept, no pair")
        << Answers{judged(false, k47, u"digit-7"_s, u"[[\"보라\""_s)} << 1 << 0 << 1 << 0 << 0;
    const classdb::ClassAnswer twice = judged(false, k47, u"digit-7"_s, asBlue);
    QTest::newRow("sent twice, counted once") << Answers{twice, twice} << 1 << 0 << 1 << 0 << 1;
    QTest::newRow("a miss mended, and yesterday")
        << Answers{judged(false, k47, u"digit-7"_s, asBlue), judged(true, k47),
                   judged(true, k47, {}, {}, 1)}
        << 3 << 2 << 3 << 2 << 1;
}

void tst_ClassAdmin::sumsAsCountedAfresh()
{
    QFETCH(Answers, sent);
    const QString pupil = u"합계 "_s + QString::fromLatin1(QTest::currentDataTag());
    QCOMPARE(m_server->add(pupil), QString());
    QVERIFY(!m_server->send(pupil, sent));
    ScratchConnection admin(m_server->admin());
    QSqlDatabase &db = admin.db();
    QTEST(sumOf(db, u"SELECT sum(answers) FROM pupil_day WHERE pupil = ?"_s, pupil), "answers");
    QTEST(sumOf(db, u"SELECT sum(right_answers) FROM pupil_day WHERE pupil = ?"_s, pupil), "right");
    QTEST(sumOf(db, u"SELECT sum(asked) FROM skill_day WHERE pupil = ? AND skill = 'digit-7'"_s,
                pupil),
          "violetAsked");
    QTEST(sumOf(db,
                u"SELECT sum(right_answers) FROM skill_day WHERE pupil = ? AND skill = 'digit-7'"_s,
                pupil),
          "violetRight");
    QTEST(sumOf(db, u"SELECT sum(n) FROM mixup_day WHERE pupil = ?"_s, pupil), "pairs");
    // The last miss and the last right answer of each day too: every sum
    // is what counting every answer afresh makes of it.
    const QStringList kept = sums(db);
    QVERIFY(db.transaction());
    QVERIFY(!classdb::recountSums(db));
    QCOMPARE(sums(db), kept);
    QVERIFY(db.rollback());
    // Removed, the pupil leaves no sum behind (and the class as it was).
    QVERIFY(!classdb::removePerson(db, pupil));
    QCOMPARE(sumOf(db, u"SELECT count(*) FROM skill_day WHERE pupil = ?"_s, pupil), 0);
}

void tst_ClassAdmin::versionTwoTakesTheRowTrigger()
{
    // A class of version 2, its sums kept by a trigger for each statement;
    // here a stand-in that counts answers alone, enough to see it gone.
    const classdb::Server admin = m_server->as(u"admin"_s, m_server->admin().password, u"v2"_s);
    QVERIFY(!classdb::setUp(admin));
    ScratchConnection v2(admin);
    QSqlQuery q(v2.db());
    QVERIFY(
        !classdb::runBound(q, u"INSERT INTO person (name, kind) VALUES (?, 'pupil')"_s, {kPupil}));
    const QString k47 = u"digit-4 digit-7"_s;
    // As the administrator, so the answers go under the pupil's name.
    for (const classdb::ClassAnswer &a : {judged(true, k47), judged(false, k47, u"digit-7"_s)}) {
        const auto e = classdb::runBound(
            q,
            u"INSERT INTO answer (id, pupil, at, day, kind, question, given, correct, slip, "
            "seconds, skills, missed) VALUES (?, ?, ?, ?, '', '', '', ?, '', 1, ?, ?)"_s,
            {a.id, kPupil, a.at, a.day, a.correct, a.skills, a.missed + u""_s});
        QVERIFY2(!e, qPrintable(e ? e->detail : QString()));
    }
    for (const char *sql :
         {"DROP TRIGGER answer_added ON answer",
          "CREATE FUNCTION pallado_answers_added() RETURNS trigger LANGUAGE plpgsql AS $$ "
          "BEGIN UPDATE pupil_day d SET answers = d.answers + a.n FROM (SELECT pupil, day, "
          "count(*) AS n FROM added GROUP BY 1, 2) a WHERE d.pupil = a.pupil AND d.day = a.day; "
          "RETURN NULL; END $$",
          "CREATE TRIGGER answers_added AFTER INSERT ON answer REFERENCING NEW TABLE AS added "
          "FOR EACH STATEMENT EXECUTE FUNCTION pallado_answers_added()",
          "UPDATE class_version SET version = 2"})
        QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
    const QStringList kept = sums(v2.db());
    QCOMPARE(kept.size(), 1 + 2 + 0);

    QVERIFY(!classdb::setUp(admin));
    QCOMPARE(sums(v2.db()), kept);
    QVERIFY(q.exec(uR"(SELECT string_agg(tgname, ' ') FROM pg_trigger
                       WHERE tgrelid = 'answer'::regclass AND NOT tgisinternal)"_s) &&
            q.next());
    QCOMPARE(q.value(0).toString(), u"answer_added"_s);
    QVERIFY(!q.exec(u"SELECT 'pallado_answers_added'::regproc"_s));
    // A new answer is counted once, by the new trigger alone.
    QVERIFY(!classdb::runBound(
        q,
        u"INSERT INTO answer (id, pupil, at, day, kind, question, given, correct, slip, seconds, "
        "skills, missed) VALUES (gen_random_uuid(), ?, now(), current_date, '', '', '', true, "
        "'', 1, '', '')"_s,
        {kPupil}));
    QCOMPARE(sumOf(v2.db(), u"SELECT sum(answers) FROM pupil_day WHERE pupil = ?"_s, kPupil), 3);
    QVERIFY(q.exec(u"SELECT version FROM class_version"_s) && q.next());
    QCOMPARE(q.value(0).toInt(), classdb::kVersion);
}

void tst_ClassAdmin::eachLoginDoesOnlyItsJob()
{
    {
        ScratchConnection connection(m_server->login(kOther));
        QVERIFY(connection.isOpen());
        QSqlDatabase &other = connection.db();
        QVERIFY(sendAnswer(other, kOther));
        QVERIFY2(!sendAnswer(other, kPupil), "a pupil added an answer under another's name");
        QCOMPARE(count(other), 1); // its own, not 김민수's
        // Nor set the number the teacher's view follows the class by.
        QVERIFY(!runs(other, uR"(INSERT INTO answer (id, seq, at, day, kind, question, given,
                                     correct, slip, seconds, skills, missed)
                                 OVERRIDING SYSTEM VALUE
                                 VALUES (gen_random_uuid(), 9000000000, now(), current_date, '',
                                         '', '', true, '', 1, '', ''))"_s));
        QVERIFY(!runs(other, u"UPDATE answer SET correct = true"_s));
        QVERIFY(!runs(other, u"DELETE FROM answer"_s));
        QVERIFY(!runs(other, u"TRUNCATE answer"_s));
        QVERIFY(!runs(other, u"SELECT pallado_add_person('x', 'y', 'teacher')"_s));
        // The sums hold every pupil's answers.
        for (const char *table : {"pupil_day", "skill_day", "mixup_day"})
            QVERIFY2(!runs(other, u"SELECT * FROM "_s + QLatin1StringView(table)), table);
    }
    {
        ScratchConnection connection(m_server->login(kTeacher));
        QVERIFY(connection.isOpen());
        QSqlDatabase &teacher = connection.db();
        QCOMPARE(count(teacher), 2); // every pupil's
        QVERIFY(runs(teacher, u"SELECT * FROM skill_day"_s));
        QVERIFY(!sendAnswer(teacher, kTeacher));
        QVERIFY(!runs(teacher, u"UPDATE answer SET correct = false"_s));
        QVERIFY(!runs(teacher, u"DELETE FROM answer"_s));
        QVERIFY(!runs(teacher, u"DELETE FROM person"_s));
    }
}

void tst_ClassAdmin::toolAsTheSchoolRunsIt()
{
    const QString url = m_server->adminUrl();
    Tool t = tool({u"add-pupil"_s, url, u"박 지우"_s});
    QCOMPARE(t.code, 0);
    QVERIFY2(t.out.contains(u"비밀번호: "_s), qPrintable(t.out)); // made and shown once

    t = tool({u"add-pupil"_s, url, kPupil, u"--password"_s, u"x"_s});
    QCOMPARE(t.code, 1);
    QCOMPARE(t.err.trimmed(), u"그 이름은 이미 쓰이고 있습니다. 다른 이름을 쓰세요."_s);

    t = tool({u"list"_s, url});
    QCOMPARE(t.code, 0);
    const QStringList lines = t.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), u"이름\t푼 문제\t맞힌 문제\t마지막 답"_s);
    QCOMPARE(lines.size(), 4); // three pupils, the teacher not among them
    QVERIFY(lines.contains(u"박 지우\t0\t0\t"_s));

    t = tool({u"remove"_s, url, kOther}, "n\n");
    QCOMPARE(t.code, 1);
    QVERIFY(tool({u"list"_s, url}).out.contains(kOther));
    t = tool({u"remove"_s, url, kOther, u"--yes"_s});
    QCOMPARE(t.code, 0);
    QVERIFY(!tool({u"list"_s, url}).out.contains(kOther));

    t = tool({u"list"_s, u"postgresql://admin:wrong@127.0.0.1:%1/pallado"_s.arg(m_server->port())});
    QCOMPARE(t.code, 1);
    QCOMPARE(t.err.count(u'\n'), 1);
    QVERIFY(t.err.contains(u"비밀번호"_s));
    t = tool({u"list"_s, u"postgresql://%1:%2@127.0.0.1:%3/pallado"_s.arg(
                             QString::fromLatin1(QUrl::toPercentEncoding(kPupil)),
                             QString::fromLatin1(QUrl::toPercentEncoding(kPassword)),
                             QString::number(m_server->port()))});
    QCOMPARE(t.code, 1);
    QVERIFY2(t.err.contains(u"권한이 없습니다"_s), qPrintable(t.err));
}

QTEST_GUILESS_MAIN(tst_ClassAdmin)
#include "tst_classadmin.moc"

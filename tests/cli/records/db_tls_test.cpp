// tork-tool db connect to a server that offers TLS: the address carries the practice's
// certificate authority, and the command says how well the connection is protected.

#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace tork::test;

namespace {

// Runs PROGRAM with ARGS in DIR; returns its output and error on failure, empty on success.
QString run(const QString& dir, const QString& program, const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + ' ' + args.join(' ') + ": " + QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError()) + process.errorString();
    return {};
}

// A server of its own with a certificate for 127.0.0.1 signed by a test authority, and a
// second authority that signed nothing of it.
class TlsServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        const QString d = dir_->path();
        const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        for (const QString& ca : {QStringLiteral("ca"), QStringLiteral("other-ca")})
            if ((error_ = run(d, "openssl", QStringList{"req", "-x509"} + ec +
                                                    QStringList{"-keyout", ca + ".key", "-out", ca + ".crt", "-days", "2", "-subj", "/CN=Test practice " + ca}))
                    .size())
                return;
        QFile extensions(d + "/server.ext");
        if (!extensions.open(QIODevice::WriteOnly) || extensions.write("subjectAltName=IP:127.0.0.1\n") < 0) {
            error_ = "server.ext cannot be written";
            return;
        }
        extensions.close();
        if ((error_ = run(d, "openssl", QStringList{"req"} + ec + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"})).size() ||
            (error_ = run(d, "openssl", {"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial",
                                         "-out", "server.crt", "-days", "2", "-extfile", "server.ext"})).size())
            return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TORK_TEST_SERVER_TLS", d);
        if ((error_ = run(d, "bash", {TORK_TEST_SERVER_SCRIPT, "start", d + "/state"}, env)).size()) return;
        QFile url(d + "/state/url");
        if (url.open(QIODevice::ReadOnly)) url_ = QString::fromUtf8(url.readAll()).trimmed();
        if (url_.isEmpty()) error_ = "the TLS test server named no address";
    }
    static void TearDownTestSuite()
    {
        (void)run(dir_->path(), "bash", {TORK_TEST_SERVER_SCRIPT, "stop", dir_->path() + "/state"});
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(error_, QString()); }

    static QString address(const QString& query) { return url_ + '?' + query; }
    static QString file(const QString& name) { return dir_->path() + '/' + name; }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline QString error_;
    static inline QString url_;
};

}  // namespace

TEST_F(TlsServer, VerifyFullWithThePracticesAuthorityConnectsAndSaysSo)
{
    TempProgramFolder folder;
    QString out, err;
    const QString url = address("sslmode=verify-full&sslrootcert=" + file("ca.crt"));
    ASSERT_EQ(runTool({"db", "connect", url, "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    EXPECT_TRUE(out.contains("The connection is encrypted (TLSv1.")) << qPrintable(out);
    EXPECT_TRUE(out.contains("and the server is verified: its certificate is signed by the trusted authority and names the host "
                             "127.0.0.1 (sslmode=verify-full).")) << qPrintable(out);
    // The folder keeps the whole address, so that every later connection is verified as well.
    QFile choice(folder.file("database-server.url"));
    ASSERT_TRUE(choice.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(choice.readAll()).contains("sslmode=verify-full"));
    QTemporaryDir csv;
    EXPECT_EQ(runTool({"export", "--csv", csv.path(), "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
}

TEST_F(TlsServer, AnotherAuthorityIsRefusedWithTheCauseAndNothingIsRecorded)
{
    TempProgramFolder folder;
    QString out, err;
    const QString url = address("sslmode=verify-full&sslrootcert=" + file("other-ca.crt"));
    EXPECT_EQ(runTool({"db", "connect", url, "--program-folder", folder.path()}, &out, &err), 1);
    EXPECT_TRUE(err.contains("cannot be reached: ")) << qPrintable(err);
    EXPECT_TRUE(err.contains("certificate verify failed")) << qPrintable(err);
    EXPECT_FALSE(QFile::exists(folder.file("database-server.url")));
}

TEST_F(TlsServer, EncryptionWithoutVerificationIsCalledUnverified)
{
    TempProgramFolder folder;
    QString out, err;
    ASSERT_EQ(runTool({"db", "connect", address("sslmode=require"), "--program-folder", folder.path()}, &out, &err), 0) << qPrintable(out + err);
    EXPECT_TRUE(out.contains("but the server is NOT verified (sslmode=require)")) << qPrintable(out);
}

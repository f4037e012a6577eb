#ifndef HVOQNJYHELPER_H
#define HVOQNJYHELPER_H

#include "zorsdkhelpers.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class FormulaToolsDelegate;

// One case of the SDK self-test.
struct TestResult
{
    std::wstring strCaseName;
    zor::StdStringAdapterT<wchar_t> errMsg;
    std::uint32_t nErrCode = 0;
};

// Directory of the running program with its trailing "/", and the default
// path of the platform's SDK library in it.
std::string GetExeDir();
std::string GetSDKPath();

// A string value of an SDK object ("" when absent; found tells which), and
// a diagnostic line of a head and the size of the data that follows it.
std::string ReadSDKString(zor::ICommonObject *object, const char *key, bool *found = nullptr);
void PrintSDKLine(const char *head, const std::string &text = std::string());

// The shell's binding to the education platform's client SDK: reads the
// platform's command line, loads the SDK library at run time, queries its
// services, exchanges the edited content and the user's identity with it and
// releases it at the end. Lives on the GUI thread; only the listener is
// called from the SDK's threads.
class HvoQNJYHelper : public QObject
{
    Q_OBJECT
public:
    explicit HvoQNJYHelper(QObject *parent = nullptr);
    ~HvoQNJYHelper() override;

    void ParseCommandLine(int argc, char **argv);
    bool LoadModule();
    void Initialize(int argc, char **argv);
    bool IsLoadedQNJY() const { return m_bLoadedQNJY; }
    bool IsDravixByQNJY() const { return m_bDravixByQNJY; }
    QString SDKPath() const { return m_strSDKPath; }

    void SetFormulaToolListener(FormulaToolsDelegate *listener);
    void RemoveFormulaToolListener();
    void Shutdown();

    QString GetFormulaToolData();
    // Whether the last GetFormulaToolData found a "data" value, be it empty:
    // an empty value is a document that holds nothing, no value is new content.
    bool StartDataGiven() const { return m_bStartDataGiven; }
    void SaveFormulaToolData(const QString &data, const QString &img);
    void ChangeFormulaToolDataByDelegate(const std::string &data);

    QString UserId() const { return m_strUserId; }
    QString UserNickName() const { return m_strUserNickName; }

    void OperWhenNotQNJY();
    void TestOtherSDK(std::vector<TestResult> &results);

signals:
    void FormualToolDataChanged(QString conentData);
    void CollectUserInfo(QString userID, QString userNickName);
    // A message for the user (the loader's error, a missing SDK); the shell
    // shows it in an information box.
    void informationRequested(QString title, QString text);

private:
    zor::IQNFormulaToolsService *formulaToolsService() const;
    zor::IQNInfoService *infoService() const;
    zor::IQNAccountService *accountService() const;
    void forgetListener();

    bool m_bDravixByQNJY = false;
    QString m_strSDKPath;
    PFN_GetQNEduPlatformSDK m_pfnGetQNEduPlatformSDK = nullptr;
    PFN_InitQNEduPlatformSDK m_pfnInitQNEduPlatformSDK = nullptr;
    PFN_UninitQNEduPlatformSDK m_pfnUninitQNEduPlatformSDK = nullptr;
    zor::IQNEduPlatformSDK *m_pPlatformSDK = nullptr;
    // One per service identifier, in the order they are queried.
    void *m_pServices[zor::kServiceCount] = {};
    bool m_bLoadedQNJY = false;
    FormulaToolsDelegate *m_pFormulaToolsDelegate;
    // Whether the listener went to the SDK; until then the helper owns it.
    bool m_bListenerHanded = false;
    bool m_bDataSaved = false;
    bool m_bReleased = false;
    QString m_strUserId;
    QString m_strUserNickName;
    bool m_bStartDataGiven = false;
};

// The one platform binding of the program; defined with the shell's other
// process-wide objects.
extern HvoQNJYHelper g_QNYJHelper;

#endif // HVOQNJYHELPER_H

#ifndef TRANSEXPR_H
#define TRANSEXPR_H

#include "exprvariables.h"

#include <QString>

// Compile error numbers.
enum EExprCompileError : unsigned short {
    EXPR_ERR_SYNTAX = 0x8000,
    EXPR_ERR_TOO_LONG = 0x8001,
    EXPR_ERR_RPAREN = 0x8003,
    EXPR_ERR_NO_FUNCTION = 0x8006,
    EXPR_ERR_ARG_COUNT = 0x8007,
    EXPR_ERR_NO_VARIABLE = 0x8009,
    EXPR_ERR_NO_CELL = 0x800B,
    EXPR_ERR_STRING_OPEN = 0x800C,
    EXPR_ERR_ARG_SEPARATOR = 0x800D,
    EXPR_ERR_ILLEGAL_CHAR = 0x800E,
    EXPR_ERR_NAME_LONG = 0x8017,
    EXPR_ERR_LAST = 0x8018,
};

// Compiles the text of an expression into postfix byte code (see runexpr.h
// for its execution). The code buffer must hold the code start plus 240
// bytes; no code, end byte included, is longer than 239.
class CTransExpr
{
public:
    // Token codes; operators are their own opcodes.
    enum EToken : short {
        TK_ERROR = 0, TK_END = 1, TK_NAME = 2, TK_NUMBER = 3, TK_STRING = 4, TK_CELL = 8,
        TK_COMMA = 33, TK_LPAREN = 40, TK_RPAREN = 41,
    };
    // Room GetWord needs in its text buffer.
    enum { TokenTextSize = 256 };

    CTransExpr(const QChar *source, char *code);
    virtual ~CTransExpr() = default;
    CTransExpr(const CTransExpr &) = delete;
    CTransExpr &operator=(const CTransExpr &) = delete;

    // Length of the code (end code included) or 0 with m_nErrNo and m_strErr set.
    unsigned short Translate();

    // Code read from a document runs only after the stored-code check; code
    // that fails it is compiled again from its source text. Answers whether
    // code now holds runnable code (false: the source does not compile either,
    // with the compile error in m_nErrNo / m_strErr, and code is emptied).
    static bool ValidateStoredCode(QByteArray &code, const QString &source,
                                   const CVariableList *variables = nullptr, bool absolute = false,
                                   unsigned short baseRow = 0, unsigned short baseCol = 0);

    short GetWord(char *text);
    bool Expr();
    bool LogAndExpr();
    bool BitOrExpr();
    bool BitXorExpr();
    bool BitAndExpr();
    bool EqualExpr();
    bool RelationExpr();
    bool ShiftExpr();
    bool SimpleExpr();
    bool TermExpr();
    bool UnaryExpr();
    bool FactorExpr();
    bool Variable(QString name, unsigned char opcode);
    bool Function(unsigned short &count);
    bool CellCoord();
    void PutByte(unsigned char byte);
    void PutWord(unsigned short word);
    bool TestLen(short) { return true; }

    virtual void SkipSpace();
    virtual void MarkWord();
    virtual void UngetWord();

    const QChar *m_pSource;
    char *m_pCode;
    bool m_bAbsolute = false;
    unsigned short m_nBaseRow = 0;
    unsigned short m_nBaseCol = 0;
    int m_nSourceStart = 0;
    int m_nTokenStart = 0;
    int m_nPos = 0;
    int m_nCodeStart = 0;
    int m_nCodePos = 0;
    double m_dTokenValue = 0;
    const CVariableList *m_pVariables = nullptr;

    static unsigned short m_nErrNo;
    static QString m_strErr;

private:
    using LevelFn = bool (CTransExpr::*)();
    bool BinaryLevel(LevelFn operand, std::initializer_list<short> ops);
    bool ChainLevel(LevelFn operand, unsigned char op);
    bool Fail(unsigned short error);
    short LexError(unsigned short error);

    int m_nDepth = 0;
    bool m_bOverflow = false;
};

#endif // TRANSEXPR_H

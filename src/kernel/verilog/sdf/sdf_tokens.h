// Token codes of the SDF scanner and their printable names. Codes below 256
// are single characters standing for themselves.
#pragma once

constexpr int SDF_TOK_EOF             = 0;
constexpr int SDF_TOK_ERROR           = 256;
constexpr int SDF_TOK_NUMBER          = 257;   // real number, value a double
constexpr int SDF_TOK_DNUMBER         = 258;   // unsigned decimal integer other than the literals
constexpr int SDF_TOK_QSTRING         = 259;   // text between the quotes
constexpr int SDF_TOK_IDENTIFIER      = 260;   // plain or escaped identifier, escapes removed
constexpr int SDF_TOK_EDGE_IDENTIFIER = 261;   // posedge negedge 0z z1 1z z0, value the edge code
constexpr int SDF_TOK_SCALAR_CONSTANT = 262;   // 1'b0 'B1 ..., value 0 or 1
constexpr int SDF_TOK_LITERAL_0       = 263;
constexpr int SDF_TOK_LITERAL_1       = 264;
constexpr int SDF_TOK_LITERAL_01      = 265;
constexpr int SDF_TOK_LITERAL_10      = 266;
constexpr int SDF_TOK_FIRST_KEYWORD   = 267;
constexpr int SDF_TOK_FIRST_OPERATOR  = 323;
constexpr int SDF_TOK_OP_PREC         = 337;   // precedence marker, never scanned
constexpr int SDF_TOK_COUNT           = 338;

// Keywords, codes 267 .. 322 in this order.
enum sdf_keyword_code : int {
    SDF_KW_ABSOLUTE = SDF_TOK_FIRST_KEYWORD, SDF_KW_ARRIVAL, SDF_KW_CELL, SDF_KW_CELLTYPE,
    SDF_KW_CCOND, SDF_KW_COND, SDF_KW_CONDELSE, SDF_KW_CORRELATION, SDF_KW_DATE, SDF_KW_DELAY,
    SDF_KW_DELAYFILE, SDF_KW_DEPARTURE, SDF_KW_DESIGN, SDF_KW_DEVICE, SDF_KW_DIFF,
    SDF_KW_DIVIDER, SDF_KW_EXCEPTION, SDF_KW_GLOBALPATHPULSE, SDF_KW_HOLD, SDF_KW_INCREMENT,
    SDF_KW_INSTANCE, SDF_KW_INTERCONNECT, SDF_KW_IOPATH, SDF_KW_NAME, SDF_KW_NETDELAY,
    SDF_KW_NOCHANGE, SDF_KW_PATHCONSTRAINT, SDF_KW_PATHPULSE, SDF_KW_PATHPULSEPERCENT,
    SDF_KW_PERIOD, SDF_KW_PERIODCONSTRAINT, SDF_KW_PORT, SDF_KW_PROCESS, SDF_KW_PROGRAM,
    SDF_KW_RECOVERY, SDF_KW_RECREM, SDF_KW_REMOVAL, SDF_KW_RETAIN, SDF_KW_SCOND,
    SDF_KW_SDFVERSION, SDF_KW_SETUP, SDF_KW_SETUPHOLD, SDF_KW_SKEW, SDF_KW_SKEWCONSTRAINT,
    SDF_KW_SLACK, SDF_KW_SUM, SDF_KW_TEMPERATURE, SDF_KW_TIMESCALE, SDF_KW_TIMINGCHECK,
    SDF_KW_TIMINGENV, SDF_KW_USERDEF, SDF_KW_VENDOR, SDF_KW_VERSION, SDF_KW_VOLTAGE,
    SDF_KW_WAVEFORM, SDF_KW_WIDTH,
    SDF_KW_END
};
static_assert((int)SDF_KW_END == SDF_TOK_FIRST_OPERATOR);

// Two- and three-character operators, codes 323 .. 336 in this order.
enum sdf_operator_code : int {
    SDF_OP_LOR = SDF_TOK_FIRST_OPERATOR,  // ||
    SDF_OP_LAND,     // &&
    SDF_OP_XNOR,     // ^~
    SDF_OP_EQ,       // ==
    SDF_OP_NE,       // !=
    SDF_OP_CASE_EQ,  // ===
    SDF_OP_CASE_NE,  // !==
    SDF_OP_LE,       // <=
    SDF_OP_GE,       // >=
    SDF_OP_SHR,      // >>
    SDF_OP_SHL,      // <<
    SDF_OP_NAND,     // ~&
    SDF_OP_NOR,      // ~|
    SDF_OP_XNOR2,    // ~^
    SDF_OP_END
};
static_assert((int)SDF_OP_END == SDF_TOK_OP_PREC);

constexpr int SDF_KEYWORD_COUNT  = (int)SDF_KW_END - SDF_TOK_FIRST_KEYWORD;
constexpr int SDF_OPERATOR_COUNT = (int)SDF_OP_END - SDF_TOK_FIRST_OPERATOR;
static_assert(SDF_KEYWORD_COUNT == 56 && SDF_OPERATOR_COUNT == 14);

// Keyword spellings by code - 267, operator spellings by code - 323.
extern const char *const sdf_keyword_text[SDF_KEYWORD_COUNT];
extern const char *const sdf_operator_text[SDF_OPERATOR_COUNT];

// Edge codes of edge identifiers, ports and conditions.
enum sdf_edge_code {
    SDF_EDGE_01 = 0, SDF_EDGE_10 = 1, SDF_EDGE_0Z = 2, SDF_EDGE_Z1 = 3, SDF_EDGE_1Z = 4,
    SDF_EDGE_Z0 = 5, SDF_EDGE_POSEDGE = 12, SDF_EDGE_NEGEDGE = 13, SDF_EDGE_NONE = 14,
};

// The printable name of a token for syntax-error reports: the fixed name
// ("NUMBER", "CELL", "||", "[end of file]"), a character between single
// quotes ('(' or '\n'), "char 16#%02.2x" for other characters, "token %d"
// for codes without a name. The text stays valid until the program ends.
const char *sdf_token_name(int code);

// Keyword code of the text [text, text+length), or 0 when it is none.
int sdf_keyword_lookup(const char *text, int length);

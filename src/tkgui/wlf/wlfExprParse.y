%{
// The grammar of waveform expressions. Each rule builds its node through
// the construction routines of wlfExprBuild.cpp; after the first syntax
// error nothing more is built.
#include "tkgui/wlf/wlfExpr.h"

#include <cstdlib>
#include <cstring>
#include <string>

int wlfexprlex();
static void wlfexprerror(const char *) {}
%}
%define api.prefix {wlfexpr}
%define parse.error custom
%union {
    WlfExprNode *node;
    WlfExprItem *list;
    char *str;
    int ival;
}
%token T_AND "and" T_NAND "nand" T_OR "or" T_NOR "nor" T_XOR "xor" T_XNOR "xnor"
%token T_SLL "sll" T_SRL "srl" T_SLA "sla" T_SRA "sra" T_ROR "ror" T_ROL "rol"
%token T_NOT "not" T_TO "to" T_DOWNTO "downto" T_MOD "mod" T_REM "rem"
%token T_CONTEXT "context" T_CONCAT_RANGE "concat_range" T_CONCAT_ASCENDING "concat_ascending"
%token T_CONCAT_FLATTEN "concat_flatten" T_CONCAT_SORT "concat_sort_wild_ascending"
%token T_TRUE "TRUE" T_FALSE "FALSE"
%token <ival> T_CHAR "CHARACTER" T_BIT "BIT"
%token <str> T_INTEGER "INTEGER" T_REAL "REAL" T_VHDL_BASED "BASED_LITERAL" T_VLOG_BASED "VERILOG_LITERAL"
%token <str> T_IDENTIFIER "IDENTIFIER" T_VARIABLE "VARIABLE" T_ESCAPED "ESCAPED_IDENTIFIER"
%token <str> T_EXTENDED "EXTENDED_IDENTIFIER" T_PATH "PATH" T_STRING "STRING"
%token T_EQ "==" T_CEQ "===" T_NE "!=" T_CNE "!==" T_ANDAND "&&" T_OROR "||" T_BANG "!"
%token T_LE "<=" T_GE ">=" T_CONCAT_OPEN "&{"

%type <node> whole expression and_list or_list relation shift_expr simple_expr term factor primary
%type <node> literal name name_body form_a form_a1 form_b dotted simple_name index_item range
%type <node> concat_elem
%type <list> index_list concat_list
%type <ival> relop shiftop addop mulop sign

%destructor { free($$); } <str>
%destructor { wlfFreeExprTree($$, 1); } <node>
%destructor { wlfFreeExprItems($$, 1); } <list>

%expect 3

%%
input: whole                    { wlfxRoot($1); }
     | error                    { }
     ;
whole: expression               { $$ = $1; }
     | '{' expression '}'       { $$ = $2; }
     ;
expression: relation            { $$ = $1; }
     | and_list                 { $$ = $1; }
     | or_list                  { $$ = $1; }
     ;
and_list: relation T_ANDAND relation    { $$ = wlfxBinary(OP_ANDAND, $1, $3); }
     | and_list T_ANDAND relation       { $$ = wlfxBinary(OP_ANDAND, $1, $3); }
     ;
or_list: relation T_OROR relation       { $$ = wlfxBinary(OP_OROR, $1, $3); }
     | or_list T_OROR relation          { $$ = wlfxBinary(OP_OROR, $1, $3); }
     ;
relation: shift_expr            { $$ = $1; }
     | shift_expr relop shift_expr      { $$ = wlfxBinary($2, $1, $3); }
     ;
relop: T_EQ { $$ = OP_EQ; } | T_CEQ { $$ = OP_CEQ; } | T_NE { $$ = OP_NE; } | T_CNE { $$ = OP_CNE; }
     | '<' { $$ = OP_LT; } | T_LE { $$ = OP_LE; } | '>' { $$ = OP_GT; } | T_GE { $$ = OP_GE; }
     ;
shift_expr: simple_expr         { $$ = $1; }
     | simple_expr shiftop simple_expr  { $$ = wlfxBinary($2, $1, $3); }
     ;
shiftop: T_SLL { $$ = OP_SLL; } | T_SRL { $$ = OP_SRL; } | T_SLA { $$ = OP_SLA; }
     | T_SRA { $$ = OP_SRA; } | T_ROR { $$ = OP_ROR; } | T_ROL { $$ = OP_ROL; }
     ;
simple_expr: term               { $$ = $1; }
     | sign term                { $$ = wlfxUnary($1, $2); }
     | simple_expr addop term   { $$ = $2 == OP_CONCAT ? wlfxConcatAppend($1, $3) : wlfxBinary($2, $1, $3); }
     ;
sign: '+' { $$ = UN_PLUS; } | '-' { $$ = UN_MINUS; } | '|' { $$ = UN_OR; } | '^' { $$ = UN_XOR; }
     ;
addop: '+' { $$ = OP_ADD; } | '-' { $$ = OP_SUB; } | '&' { $$ = OP_CONCAT; } | T_AND { $$ = OP_AND; }
     | T_NAND { $$ = OP_NAND; } | T_OR { $$ = OP_OR; } | T_NOR { $$ = OP_NOR; } | T_XOR { $$ = OP_XOR; }
     | T_XNOR { $$ = OP_XNOR; }
     ;
term: factor                    { $$ = $1; }
     | term mulop factor        { $$ = wlfxBinary($2, $1, $3); }
     ;
mulop: '*' { $$ = OP_MUL; } | '/' { $$ = OP_DIV; } | T_MOD { $$ = OP_MOD; } | T_REM { $$ = OP_REM; }
     ;
factor: primary                 { $$ = $1; }
     | T_NOT primary            { $$ = wlfxUnary(UN_NOT, $2); }
     | T_BANG primary           { $$ = wlfxUnary(UN_BANG, $2); }
     ;
primary: literal                { $$ = $1; }
     | name                     { $$ = $1; }
     | '@' name                 { $$ = wlfxEvent(nullptr, $2, 0); }
     | '@' '(' T_IDENTIFIER name ')'    { $$ = wlfxEvent($3, $4, 0); }
     | name '\'' T_IDENTIFIER   { $$ = wlfxEvent($3, $1, 1); }
     | name '\'' T_IDENTIFIER '(' literal ')'   { $$ = wlfxDelayed($1, $3, $5, nullptr); }
     | name '\'' T_IDENTIFIER '(' literal ')' '\'' T_IDENTIFIER { $$ = wlfxDelayed($1, $3, $5, $8); }
     | '(' T_IDENTIFIER ')' primary     { $$ = wlfxConvert($2, $4); }
     | '(' T_CONTEXT name ')' primary   { $$ = wlfxPair(EX_DIR_CONTEXT, $3, $5); }
     | '(' T_CONCAT_RANGE range ')' primary     { $$ = wlfxPair(EX_DIR_RANGE, $3, $5); }
     | '(' T_CONCAT_RANGE '(' range ')' ')' primary     { $$ = wlfxPair(EX_DIR_RANGE, $4, $7); }
     | '(' T_CONCAT_ASCENDING ')' primary       { $$ = wlfxPair(EX_DIR_ASCENDING, nullptr, $4); }
     | '(' T_CONCAT_FLATTEN ')' primary         { $$ = wlfxPair(EX_DIR_FLATTEN, nullptr, $4); }
     | '(' T_CONCAT_SORT ')' primary            { $$ = wlfxPair(EX_DIR_SORT_ASCENDING, nullptr, $4); }
     | '(' expression ')'       { $$ = $2; }
     | T_CONCAT_OPEN concat_list '}'    { $$ = wlfxConcat($2); }
     ;
name: name_body                 { $$ = $1; }
     | T_IDENTIFIER ':' name_body       { $$ = wlfxDataset($1, $3); }
     ;
name_body: form_a               { $$ = $1; }
     | form_b                   { $$ = $1; }
     ;
form_a: simple_name             { $$ = $1; }
     | form_a1                  { $$ = $1; }
     ;
form_a1: form_a '.' simple_name { $$ = wlfxPair(EX_SELECTED, $1, $3); }
     | form_a '(' index_list ')'        { $$ = wlfxPair(EX_INDEX_PAREN, $1, $3); }
     | form_a1 '[' index_list ']'       { $$ = wlfxPair(EX_INDEX_BRACKET, $1, $3); }
     ;
form_b: dotted                  { $$ = $1; }
     | simple_name '[' index_list ']'   { $$ = wlfxPair(EX_INDEX_BRACKET, $1, $3); }
     | dotted '(' index_list ')'        { $$ = wlfxPair(EX_INDEX_PAREN, $1, $3); }
     | form_b '[' index_list ']'        { $$ = wlfxPair(EX_INDEX_BRACKET, $1, $3); }
     ;
dotted: '.' simple_name         { $$ = wlfxPair(EX_DOTTED, $2, nullptr); }
     | dotted '.' simple_name   { $$ = wlfxPair(EX_DOTTED, $1, $3); }
     ;
simple_name: T_IDENTIFIER       { $$ = wlfxName($1, 0); }
     | T_VARIABLE               { $$ = wlfxName($1, 1); }
     | T_EXTENDED               { $$ = wlfxName($1, 2); }
     | T_ESCAPED                { $$ = wlfxName($1, 3); }
     | T_PATH                   { $$ = wlfxName($1, 4); }
     ;
index_list: index_item          { $$ = wlfxItem($1, nullptr); }
     | index_list ',' index_item        { $$ = $1; wlfxItem($3, $1); }
     ;
index_item: simple_expr         { $$ = $1; }
     | range                    { $$ = $1; }
     ;
range: simple_expr T_TO simple_expr     { $$ = wlfxRange($1, $3, 1); }
     | simple_expr T_DOWNTO simple_expr { $$ = wlfxRange($1, $3, -1); }
     | simple_expr ':' simple_expr      { $$ = wlfxRange($1, $3, 0); }
     ;
concat_list: concat_elem        { $$ = wlfxItem($1, nullptr); }
     | concat_list ',' concat_elem      { $$ = $1; wlfxItem($3, $1); }
     ;
concat_elem: simple_expr        { $$ = $1; }
     | T_INTEGER '{' simple_expr '}'    { $$ = wlfxRepeat($1, $3, 0); }
     | T_INTEGER '{' concat_list ',' concat_elem '}'    { wlfxItem($5, $3); $$ = wlfxRepeat($1, $3, 1); }
     ;
literal: T_CHAR                 { $$ = wlfxLogicChar((char)$1); }
     | T_BIT                    { $$ = wlfxLogicChar((char)$1); }
     | T_STRING                 { $$ = wlfxDigits($1, 1); }
     | T_VHDL_BASED             { $$ = wlfxDigits($1, 2); }
     | T_VLOG_BASED             { $$ = wlfxDigits($1, 3); }
     | T_INTEGER                { $$ = wlfxInteger($1); }
     | T_REAL                   { $$ = wlfxReal($1); }
     | T_TRUE                   { $$ = wlfxBool(1); }
     | T_FALSE                  { $$ = wlfxBool(0); }
     | T_INTEGER T_IDENTIFIER   { $$ = wlfxTime($1, $2); }
     | T_REAL T_IDENTIFIER      { $$ = wlfxTime($1, $2); }
     ;
%%

// The first syntax error: the tokens the failing state could shift.
static int yyreport_syntax_error(const yypcontext_t *ctx)
{
    enum { MAX = 200 };
    yysymbol_kind_t expected[MAX];
    int n = yypcontext_expected_tokens(ctx, expected, MAX);
    if (n <= 0) {
        wlfxSyntaxError("parser is unable to recognize the expression");
        return 0;
    }
    std::string detail = "EXPECTING: ";
    for (int i = 0; i < n && i < MAX; i++) {
        if (i)
            detail += ", ";
        yysymbol_kind_t k = expected[i];
        if (k == YYSYMBOL_YYEOF)
            detail += "[end of file]";
        else if (k == YYSYMBOL_YYerror)
            detail += "[error]";
        else
            detail += yysymbol_name(k);
    }
    wlfxSyntaxError(detail.c_str());
    return 0;
}

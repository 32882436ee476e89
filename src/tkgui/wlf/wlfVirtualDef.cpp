// Virtual definitions: the Tcl command that recreates a virtual object,
// its description for people, and the operations over the virtual objects
// of a region (list, describe, delete, count, save).
//
// Every piece of a definition is a Tcl list element, so that a saved line
// is one command whatever the names hold; a text that braces keep as it
// is gets braces, any other is quoted element-wise.
#include "tkgui/wlf/wlfVirtual.h"

#include <tcl.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Returns the name that ObjAppendFullName builds, as a string of its own. The texts below are put
// together from such strings before anything reaches a Tcl buffer. A non-zero with_dataset asks
// for the dataset in the name as well.
std::string full_path(WlfSymbol *s, int with_dataset)
{
    std::string out;
    ObjAppendFullName(s, &out, with_dataset);
    return out;
}

// Appends text unquoted, with one separating space when the buffer already holds something.
// "virtual signal" therefore becomes two list words, which is what a command needs. A name from
// the design must go through element() or braced() instead, because a space or brace in it would
// break the list apart.
void word(Tcl_DString *ds, const char *text)
{
    if (Tcl_DStringLength(ds) > 0)
        Tcl_DStringAppend(ds, " ", 1);
    Tcl_DStringAppend(ds, text, -1);
}

// Tcl adds the separating space and any quoting here, so whatever the text holds stays one list
// element.
void element(Tcl_DString *ds, const char *text) { Tcl_DStringAppendElement(ds, text); }

// A braced sublist holding text as it is, when braces keep it whole;
// otherwise the text as a quoted list element.
void braced(Tcl_DString *ds, const std::string &text)
{
    // The braces are tried out by splitting the candidate as a list: it must give exactly one
    // element equal to the text. "a b" passes as "{a b}", while "a}b" gives "{a}b}", which Tcl
    // rejects, so that text goes to element() and is quoted there.
    std::string candidate = "{" + text + "}";
    int argc = 0;
    const char **argv = nullptr;
    bool ok = Tcl_SplitList(nullptr, candidate.c_str(), &argc, &argv) == TCL_OK && argc == 1 &&
              text == argv[0];
    // Tcl_SplitList allocates the array only when it succeeds. After a failed split argv is still
    // null and there is nothing to free.
    if (argv)
        Tcl_Free((char *)argv);
    if (ok) {
        // Tcl_DStringAppend adds no separator of its own, unlike the element call in the other
        // branch, so the space is written by hand.
        if (Tcl_DStringLength(ds) > 0)
            Tcl_DStringAppend(ds, " ", 1);
        Tcl_DStringAppend(ds, candidate.c_str(), -1);
    } else {
        element(ds, text.c_str());
    }
}

// The region to name after -install is normally the parent. An object flagged WLF_FLAG_EXPANDED
// sits one level deeper, so its grandparent is taken. The result is null for an object without a
// parent, and callers must test for that.
WlfSymbol *install_region(WlfSymbol *sym)
{
    WlfSymbol *p = sym->parent;
    if ((sym->flags & WLF_FLAG_EXPANDED) && p)
        p = p->parent;
    return p;
}

}  // namespace

// The children of a virtual signal are links to consecutive elements of
// one logged array: that array and the first and last element's index.
int wlfVirtualArrayRun(WlfSymbol *sym, WlfSymbol **array, int *first, int *last)
{
    // Each child must resolve to an element whose parent is the same as the previous one's and
    // which directly follows it in the sibling chain. A gap, a repeated element, a reversed order
    // or a second array ends the search with 0, and the output arguments stay untouched. A null
    // symbol or one without children also gives 0.
    WlfSymbol *c = sym ? ObjFirstChild(sym) : nullptr;
    if (!c)
        return 0;
    WlfSymbol *parent = nullptr, *prev = nullptr;
    for (; c; c = c->next) {
        WlfSymbol *t = ObjResolve(c);
        if (!t || !t->parent || (parent && t->parent != parent) || (prev && prev->next != t))
            return 0;
        parent = t->parent;
        prev = t;
    }
    const type_desc *pt = ObjGetTypeDesc(parent);
    if (!pt || pt->kind != TD_ARRAY)
        return 0;
    // Offsets count siblings from the array's first child, and the declared bounds turn them into
    // indices. For an array 7 downto 0 whose links cover offsets 2 to 4, step is -1, so first is 7
    // - 2 = 5 and last is 7 - 4 = 3. After the loop above, prev still holds the last link's
    // target.
    int offset_first = 0, offset_last = 0, k = 0;
    WlfSymbol *f = ObjResolve(ObjFirstChild(sym));
    for (WlfSymbol *e = ObjFirstChild(parent); e; e = e->next, k++) {
        if (e == f)
            offset_first = k;
        if (e == prev)
            offset_last = k;
    }
    int step = td_left(pt) <= td_right(pt) ? 1 : -1;
    if (array)
        *array = parent;
    if (first)
        *first = td_left(pt) + step * offset_first;
    if (last)
        *last = td_left(pt) + step * offset_last;
    return 1;
}

static std::string element_text(WlfSymbol *array, int i, int j, const std::string &path)
{
    // A path ending in a backslash gets a space before the index, so that the backslash does not
    // run into the index's opening character. Equal bounds give a single index, different ones a
    // range.
    std::string out = path;
    if (!out.empty() && out.back() == '\\')
        out += ' ';
    if (i == j)
        wlfFormatIndex(&out, 0, i);
    else
        wlfFormatRange(&out, 0, i, j);
    (void)array;
    return out;
}

int wlfVirtualComposeList(WlfSymbol *sym, Tcl_DString *ds, int withDataset, int, int)
{
    // Appends one list element that says what the virtual signal is made of, in the shortest form
    // that fits: a plain name, one array or slice of it, or a concatenation. Other kinds add
    // nothing and still return 0, so a caller can't tell them apart by the result.
    if (!sym || sym->kind != 2001)
        return 0;
    if ((sym->flags & WLF_FLAG_LINK) || !ObjFirstChild(sym)) {
        // The space inside the braces keeps a path that ends in a backslash from escaping the
        // closing brace, which would otherwise force the quoted form.
        braced(ds, full_path(ObjResolve(sym), withDataset) + " ");
        return 0;
    }
    WlfSymbol *array = nullptr;
    int i = 0, j = 0;
    if (wlfVirtualArrayRun(sym, &array, &i, &j)) {
        const type_desc *at = ObjGetTypeDesc(array);
        std::string path = full_path(array, withDataset);
        // When the run reaches from the array's left bound to its right bound, the bare array name
        // says the same as the full range. A part of it, such as 5 down to 3 of a 7 downto 0
        // array, needs the range.
        if (i == td_left(at) && j == td_right(at))
            braced(ds, path + " ");
        else
            braced(ds, element_text(array, i, j, path));
        return 0;
    }
    // Pieces relative to the common scope of their targets.
    std::string out;
    const type_desc *t = ObjGetTypeDesc(sym);
    // A descending range that ends at 0 is written without concat_range. So 7 downto 0 gets no
    // prefix, while 0 to 7 and 8 downto 1 do, since their bounds would otherwise be lost from the
    // text.
    bool range = t && t->kind == TD_ARRAY && (td_left(t) < td_right(t) || td_right(t) != 0);
    if (range) {
        out += "(concat_range ";
        wlfFormatRange(&out, 0, td_left(t), td_right(t));
        out += ")(";
    }
    // A repetition is written as the list form &{n{x}, ...} (the form the
    // expressions read back), which Verilog notation uses throughout.
    bool list_form = false;
    // Two neighbouring children with the same target are enough to choose the list form. The next
    // loop also chooses it when a target has one of the Verilog register or net types. The choice
    // has to be made before any output, because it decides both the opening bracket and the
    // separator.
    for (WlfSymbol *c = ObjFirstChild(sym); c && c->next && !list_form; c = c->next)
        list_form = ObjResolve(c) == ObjResolve(c->next);
    for (WlfSymbol *c = ObjFirstChild(sym); c && !list_form; c = c->next) {
        const type_desc *ct = ObjGetTypeDesc(ObjResolve(c));
        list_form = ct && (ct->kind == TD_REG || ct->kind == TD_NET || ct->kind == TD_REG_SIGNED ||
                           ct->kind == TD_ATOMIC_NET);
    }
    const char *sep = list_form ? ", " : "& ";
    // With a common scope other than the root, names can be written relative to it. For scope S
    // and two registers a and b the text is "(context S)&{a, b}"; without the list form it opens
    // with ")(" and separates the pieces with "& ".
    WlfSymbol *scope = wlfVirtualInputsScope(sym);
    bool context = scope && scope->kind != kindRoot;
    if (context)
        out += "(context " + full_path(scope, withDataset) + (list_form ? ")&{" : ")(");
    else if (list_form)
        out += "&{";
    auto rel = [&](WlfSymbol *s) {
        std::string r;
        if (!context || !ObjAppendRelativeName(s, scope, &r, withDataset)) {
            // A failed attempt may have left part of a name in r, so it is cleared before the full
            // name is appended.
            r.clear();
            ObjAppendFullName(s, &r, withDataset);
        }
        return r;
    };
    // Each turn consumes one or more children and moves c past them. Repetitions are tested first,
    // then runs of array elements, and a child that fits neither is written by its name. For
    // children a, a, b the pieces are "2{a}" and "b".
    bool first_piece = true;
    for (WlfSymbol *c = ObjFirstChild(sym); c;) {
        WlfSymbol *target = ObjResolve(c);
        // A run of the same target.
        int n = 1;
        WlfSymbol *d = c->next;
        while (d && ObjResolve(d) == target) {
            n++;
            d = d->next;
        }
        if (n > 1) {
            // A repetition found here was also seen by the test that set list_form, so the literal
            // ", " agrees with sep.
            if (!first_piece)
                out += ", ";
            out += std::to_string(n) + "{" + rel(target) + "}";
            first_piece = false;
            c = d;
            continue;
        }
        // A run of consecutive elements under one array parent.
        WlfSymbol *parent = target->parent;
        const type_desc *pt = parent ? ObjGetTypeDesc(parent) : nullptr;
        if (pt && pt->kind == TD_ARRAY) {
            // start is the target's position among its siblings, counted from 0. The run then
            // grows as long as the next link points to the next sibling, so a jump or a change of
            // array ends it and the following child begins a new piece.
            int k = 0, start = -1;
            for (WlfSymbol *e = ObjFirstChild(parent); e; e = e->next, k++)
                if (e == target)
                    start = k;
            int len = 1;
            WlfSymbol *e = target->next;
            d = c->next;
            while (d && e && ObjResolve(d) == e) {
                len++;
                e = e->next;
                d = d->next;
            }
            if (!first_piece)
                out += sep;
            int step = td_left(pt) <= td_right(pt) ? 1 : -1;
            int count = (td_left(pt) > td_right(pt) ? td_left(pt) - td_right(pt) : td_right(pt) - td_left(pt)) + 1;
            // The parent's name alone is used when the run covers every declared element.
            // Otherwise positions are turned into indices: start 2 and len 3 in a 7 downto 0 array
            // give 7 - 2 = 5 and 7 - 4 = 3.
            if (start == 0 && len == count)
                out += rel(parent);
            else
                out += element_text(parent, td_left(pt) + step * start, td_left(pt) + step * (start + len - 1),
                                    rel(parent));
            first_piece = false;
            c = d;
            continue;
        }
        if (!first_piece)
            out += sep;
        out += rel(target);
        first_piece = false;
        c = c->next;
    }
    // The closing bracket must match the opening one: "}" for the list form and ")" for a context
    // without it. With neither, no bracket was opened and none is closed. The one opened by
    // concat_range is closed separately and last.
    if (context || list_form)
        out += list_form ? "}" : ")";
    if (range)
        out += ")";
    braced(ds, out);
    return 0;
}

extern "C" int wlfDefineVirtual(WlfSymbolId sym, Tcl_DString *ds, int definitionOnly, int withDataset)
{
    if (!sym)
        return wlfiError(3, "WlfSymbolId");
    if (!ds)
        return wlfiError(3, "Tcl_DString buffer");
    // The command is built in order: the verb, the options, the body and then the name.
    // definitionOnly leaves out the verb and the name but keeps the options. Events are written
    // with the same verb as functions. Kinds not handled below leave the buffer as it was and
    // return 0.
    int kind = sym->kind;
    if (kind == 2001 || kind == 2002 || kind == 2004) {
        if (!definitionOnly)
            word(ds, kind == 2001 ? "virtual signal" : "virtual function");
        WlfSymbol *region = install_region(sym);
        // A region that belongs to the dataset of virtual objects itself is not named. -install is
        // written for a virtual placed in another dataset's region.
        if (region && region->file && region->file->mode != WLF_MODE_VIRTUAL) {
            word(ds, "-install");
            element(ds, full_path(region, withDataset).c_str());
        }
        if ((kind == 2002 || kind == 2004) && sym->env) {
            word(ds, "-env");
            element(ds, sym->env);
        }
        if (sym->flags & WLF_FLAG_IMPLICIT)
            word(ds, "-implicit");
        if (kind == 2002 || kind == 2004) {
            if (sym->expr && sym->expr->text)
                braced(ds, sym->expr->text);
            else
                word(ds, "<badData>");
        } else if (sym->flags & WLF_FLAG_ALIAS) {
            braced(ds, full_path(ObjResolve(sym), withDataset) + " ");
        } else if (int rc = wlfVirtualComposeList(sym, ds, withDataset, 0, 0)) {
            // The body was already appended while the condition above was evaluated; this line is
            // reached when that call reported an error. On 0 control goes on to the name.
            return rc;
        }
        if (!definitionOnly)
            element(ds, sym->name && *sym->name ? sym->name : "<unnamed>");
        return 0;
    }
    if (kind == 2003 && sym->parent && sym->name && sym->file) {
        word(ds, "virtual region");
        // A parent inside the virtual dataset gets its dataset prefix even if the caller asked for
        // none.
        int with = withDataset || (sym->parent->file && sym->parent->file->mode == WLF_MODE_VIRTUAL);
        element(ds, full_path(sym->parent, with).c_str());
        element(ds, sym->name);
        return 0;
    }
    return 0;
}

extern "C" int wlfDescribeVirtual(WlfSymbolId sym, Tcl_DString *ds, int withDataset)
{
    if (!sym)
        return wlfiError(3, "WlfSymbolId");
    if (!ds)
        return wlfiError(3, "Tcl_DString buffer");
    std::string head;
    // An implicit object is named through its parent, with the dataset included whatever
    // withDataset says. Any other object goes by its own full name.
    if ((sym->flags & WLF_FLAG_IMPLICIT) && sym->parent)
        head = full_path(sym->parent, 1) + "/" + (sym->name ? sym->name : "");
    else
        head = full_path(sym, withDataset);
    word(ds, head.c_str());
    auto type_text = [](const type_desc *t, const char *none) {
        std::string out;
        if (t)
            wlfTypeDescribe(t, &out);
        else
            out = none;
        return out;
    };
    bool implicit = sym->flags & WLF_FLAG_IMPLICIT;
    switch (sym->kind) {
    case 2001: {
        word(ds, implicit ? "is an Implicit Virtual Signal of type:\n" : "is a Virtual Signal of type:\n");
        word(ds, type_text(ObjGetTypeDesc(sym), "    <unknown type>").c_str());
        if (sym->flags & WLF_FLAG_ALIAS) {
            word(ds, "which is an alias of signal: \n");
            word(ds, full_path(ObjResolve(sym), withDataset).c_str());
        } else {
            word(ds, "composed of a concatenation of signals: \n");
            if (int rc = wlfVirtualComposeList(sym, ds, withDataset, 0, 0))
                return rc;
        }
        break;
    }
    case 2002: {
        word(ds, implicit ? "is an Implicit Virtual Function of result type:\n"
                          : "is a Virtual Function of result type:\n");
        // The root node's type is preferred. The type kept on the expression is used when there is
        // no root node, and with no expression at all the text falls back to the unknown marker.
        const type_desc *rt = sym->expr && sym->expr->root ? sym->expr->root->rtype
                              : sym->expr ? sym->expr->rtype : nullptr;
        word(ds, type_text(rt, "    <unknown result type>").c_str());
        word(ds, "derived from evaluating the following expression:\n");
        if (sym->expr && sym->expr->text) {
            // The expression becomes a single element of a nested list, so "a and b" is shown as
            // "{{a and b}}".
            Tcl_DStringStartSublist(ds);
            element(ds, sym->expr->text);
            Tcl_DStringEndSublist(ds);
        } else {
            word(ds, "<badData>");
        }
        break;
    }
    case 2004:
        word(ds, "is a Virtual Event\nderived from evaluating the following expression:\n");
        // The sublist is opened and closed even without an expression text, in which case it
        // appears as "{}".
        Tcl_DStringStartSublist(ds);
        if (sym->expr && sym->expr->text)
            element(ds, sym->expr->text);
        Tcl_DStringEndSublist(ds);
        break;
    case 2003: word(ds, "is a Virtual Region\n"); break;
    default: {
        const type_desc *t = ObjGetTypeDesc(sym);
        if (t) {
            word(ds, "is a Signal of type:\n");
            word(ds, type_text(t, "").c_str());
        } else {
            word(ds, "Object is not a virtual signal, function or region.");
        }
    }
    }
    Tcl_DStringAppend(ds, "\n", 1);
    return 0;
}

int wlfVirtualPathLine(WlfSymbol *sym, Tcl_DString *ds, int withDataset)
{
    // The line is appended raw, with its own newline and no separating space, so the caller's
    // buffer should stand at the start of a line.
    std::string p = full_path(sym, withDataset) + "\n";
    Tcl_DStringAppend(ds, p.c_str(), -1);
    return 0;
}

int wlfVirtualForEach(WlfSymbol *region, int operation, const char *pattern, Tcl_DString *ds, int *count,
                      FILE *file)
{
    // Runs one operation on each selected object and collects the text in ds: 0 define, 1
    // describe, 2 remove, 3 to 5 names, 6 and 7 write definitions to the file, 8 the definition
    // alone, 9 leaves just the objects not yet written. A null region means the explicit virtuals;
    // if those don't exist either, the count is 0 and so is the result.
    WlfSymbol *explicits = wlfVirtualGetRegion(WLF_VREGION_EXPLICITS);
    WlfSymbol *implicits = wlfVirtualGetRegion(WLF_VREGION_IMPLICITS);
    if (!region)
        region = explicits;
    if (count)
        *count = 0;
    if (!region)
        return 0;
    int with_ds = wlfMultipleDatasetsOpen();
    // The objects: the region's children, or those matching the pattern.
    WlfSymbol *list[4096];
    int n = 0;
    // Operations 0 to 3 and 5 select by pattern, an empty or null pattern meaning "*". The others
    // take the region's direct children. Both ways fill the list before anything is done, so that
    // operation 2 can unlink objects without disturbing the walk that finds them.
    bool by_pattern = operation <= 3 || operation == 5;
    if (by_pattern) {
        std::string pat = pattern && *pattern ? pattern : "*";
        WlfIteratorId it = wlfSymByPattern(pat.data(), region, wlfSelAllSignalsVars | 0xC0000000u, wlfModeSelAll, 0);
        while (WlfSymbolId s = it ? wlfIterate(it) : nullptr)
            if (n < 4096)
                list[n++] = s;
        if (it)
            wlfIteratorDestroy(it);
    } else {
        for (WlfSymbol *c = ObjFirstChild(region); c && n < 4096; c = c->next)
            list[n++] = c;
    }
    int rc = 0;
    for (int i = 0; i < n && rc == 0; i++) {
        WlfSymbol *link = list[i];
        // Outside the implicits region a link stands for its target, and the operation applies to
        // that target. Both pointers are kept because removal has to deal with the link as well.
        WlfSymbol *obj = (link->flags & WLF_FLAG_LINK) && region != implicits && link->alias_target
                             ? link->alias_target
                             : link;
        // Each object's text starts its own line.
        Tcl_DString own;
        // A fresh buffer for each object also makes word() and element() begin without a
        // separating space.
        Tcl_DStringInit(&own);
        switch (operation) {
        case 0: rc = wlfDefineVirtual(obj, &own, 0, with_ds); break;
        case 1: rc = wlfDescribeVirtual(obj, &own, with_ds); break;
        case 2:
            // An object reached through a link in the explicits region loses the link first. It is
            // then unlinked from its parent if it has one, and destroyed if it has none. In the
            // remaining cases there is just the object itself to unlink.
            if (region == explicits && obj != link) {
                wlfUnlinkSymbolId(link);
                if (obj->parent)
                    wlfUnlinkSymbolId(obj);
                else
                    wlfDestroyVirtualSignal(obj);
            } else {
                wlfUnlinkSymbolId(obj);
            }
            wlfVirtualsChanged();
            break;
        case 3: rc = wlfVirtualPathLine(obj, ds, with_ds); break;
        case 4:
            // The name of an implicit object is put together from the region's path and its own
            // name, as in the head of a description.
            if (obj->parent == implicits) {
                std::string p = full_path(implicits, with_ds) + "/" + (obj->name ? obj->name : "");
                if (ds)
                    Tcl_DStringAppend(ds, p.c_str(), -1);
            } else if (ds) {
                Tcl_DStringAppend(ds, full_path(obj, with_ds).c_str(), -1);
            }
            break;
        case 5:
            if (ds)
                Tcl_DStringAppend(ds, full_path(obj, with_ds).c_str(), -1);
            break;
        case 6:
        case 7: {
            if (operation == 7 && (obj->flags & WLF_FLAG_WRITTEN))
                break;
            // The definition is built in a buffer separate from own, so it goes to the file and
            // not into ds.
            Tcl_DString line;
            Tcl_DStringInit(&line);
            rc = wlfDefineVirtual(obj, &line, 0, with_ds);
            if (rc == 0 && file)
                fprintf(file, "%s\n", Tcl_DStringValue(&line));
            Tcl_DStringFree(&line);
            obj->flags |= WLF_FLAG_WRITTEN;
            wlfVirtualsChanged();
            break;
        }
        case 8: rc = wlfDefineVirtual(obj, &own, 1, with_ds); break;
        case 9:
            if (obj->flags & WLF_FLAG_WRITTEN) {
                // continue bypasses the shared end of the loop, so own must be freed here. It also
                // bypasses the counter, which is how operation 9 counts the objects still without
                // the written flag.
                Tcl_DStringFree(&own);
                continue;
            }
            break;
        default: break;
        }
        // The text is handed over and the buffer freed before rc is looked at, so an error leaks
        // nothing. Whatever the failing object produced stays in ds, without a newline and without
        // being counted, and the loop ends there.
        if (ds)
            Tcl_DStringAppend(ds, Tcl_DStringValue(&own), Tcl_DStringLength(&own));
        Tcl_DStringFree(&own);
        if (rc)
            break;
        if (ds)
            Tcl_DStringAppend(ds, "\n", 1);
        if (count)
            ++*count;
    }
    return rc;
}

/*
 * Parses HTML with gumbo and walks the tree to gather the readable text. Block elements put line
 * ends around their content while hidden ones are skipped with all they contain; a last pass
 * tidies the blanks and drops empty lines. The parsed tree lives only within one call, and its
 * text is copied out before it is freed.
 */
#include "core/htmltext.h"

#include <QStringList>

#include <gumbo.h>

namespace {

// Bounds the recursion of collect(), so that deeply nested markup cannot use up the stack; text
// below this depth is left out.
constexpr int kMaxDepth = 64;

bool block(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_P: case GUMBO_TAG_DIV: case GUMBO_TAG_BR: case GUMBO_TAG_LI: case GUMBO_TAG_UL: case GUMBO_TAG_OL:
    case GUMBO_TAG_TR: case GUMBO_TAG_TABLE: case GUMBO_TAG_BLOCKQUOTE: case GUMBO_TAG_PRE: case GUMBO_TAG_HR:
    case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3: case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6:
    case GUMBO_TAG_DL: case GUMBO_TAG_DT: case GUMBO_TAG_DD: case GUMBO_TAG_CENTER:
        return true;
    default:
        return false;
    }
}

// Never text a reader sees.
bool hidden(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_HEAD: case GUMBO_TAG_SCRIPT: case GUMBO_TAG_STYLE: case GUMBO_TAG_TEMPLATE: case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_TITLE:
        return true;
    default:
        return false;
    }
}

void collect(const GumboNode *node, QString &out, int depth)
{
    if (depth > kMaxDepth)
        return;
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
        out += QString::fromUtf8(node->v.text.text);
        return;
    case GUMBO_NODE_DOCUMENT:
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
        const GumboVector &children =
            node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
        const bool isBlock = node->type != GUMBO_NODE_DOCUMENT && block(node->v.element.tag);
        if (node->type != GUMBO_NODE_DOCUMENT && hidden(node->v.element.tag))
            return;
        // Neighbouring blocks give several line ends in a row, and a br gives two; plain() removes
        // the empty lines this leaves.
        if (isBlock)
            out += u'\n';
        for (unsigned i = 0; i < children.length; ++i)
            collect(static_cast<const GumboNode *>(children.data[i]), out, depth + 1);
        if (isBlock)
            out += u'\n';
        return;
    }
    case GUMBO_NODE_COMMENT:
        return;
    }
}

// Looks only at the direct children of the root element; nullptr makes plain() return empty text.
const GumboNode *body(const GumboNode *root)
{
    const GumboVector &children = root->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_BODY)
            return child;
    }
    return nullptr;
}

} // namespace

QString HtmlText::plain(const QString &html, bool bodyOnly)
{
    // The limit counts UTF-16 units, so the UTF-8 bytes can be more. The array must outlive the
    // tree, which may point into it.
    const QByteArray utf8 = html.left(kMaxInput).toUtf8();
    GumboOutput *parsed = gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size()));
    QString raw;
    if (const GumboNode *from = bodyOnly ? body(parsed->root) : parsed->document)
        collect(from, raw, 0);
    gumbo_destroy_output(&kGumboDefaultOptions, parsed);
    QStringList lines;
    for (const QString &line : raw.split(u'\n')) {
        // "<p>A  b</p><p>c</p>" arrives as an empty line, "A  b", an empty line, "c" and an empty
        // line, and leaves as "A b" and "c".
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines << simple;
    }
    return lines.join(u'\n');
}

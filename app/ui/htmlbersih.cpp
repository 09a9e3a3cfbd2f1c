#include "ui/htmlbersih.h"

#include <QByteArray>
#include <QUrl>
#include <QVector>

#include <gumbo.h>

#include <algorithm>
#include <memory>

namespace {

// What Qt's rich text draws and nothing it could load from.
bool kept(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_A: case GUMBO_TAG_B: case GUMBO_TAG_BIG: case GUMBO_TAG_BLOCKQUOTE: case GUMBO_TAG_BR:
    case GUMBO_TAG_CENTER: case GUMBO_TAG_CITE: case GUMBO_TAG_CODE: case GUMBO_TAG_DD: case GUMBO_TAG_DFN:
    case GUMBO_TAG_DIV: case GUMBO_TAG_DL: case GUMBO_TAG_DT: case GUMBO_TAG_EM: case GUMBO_TAG_FONT:
    case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3: case GUMBO_TAG_H4: case GUMBO_TAG_H5:
    case GUMBO_TAG_H6: case GUMBO_TAG_HR: case GUMBO_TAG_I: case GUMBO_TAG_IMG: case GUMBO_TAG_KBD:
    case GUMBO_TAG_LI: case GUMBO_TAG_NOBR: case GUMBO_TAG_OL: case GUMBO_TAG_P: case GUMBO_TAG_PRE:
    case GUMBO_TAG_S: case GUMBO_TAG_SAMP: case GUMBO_TAG_SMALL: case GUMBO_TAG_SPAN: case GUMBO_TAG_STRONG:
    case GUMBO_TAG_SUB: case GUMBO_TAG_SUP: case GUMBO_TAG_TABLE: case GUMBO_TAG_TBODY: case GUMBO_TAG_TD:
    case GUMBO_TAG_TFOOT: case GUMBO_TAG_TH: case GUMBO_TAG_THEAD: case GUMBO_TAG_TR: case GUMBO_TAG_TT:
    case GUMBO_TAG_U: case GUMBO_TAG_UL: case GUMBO_TAG_VAR:
        return true;
    default:
        return false;
    }
}

// Elements left out with everything inside them: code, other documents,
// media, style sheets and the document's head.
bool droppedWhole(const GumboElement &e)
{
    if (e.tag_namespace != GUMBO_NAMESPACE_HTML)
        return true; // SVG and MathML
    switch (e.tag) {
    case GUMBO_TAG_SCRIPT: case GUMBO_TAG_STYLE: case GUMBO_TAG_IFRAME: case GUMBO_TAG_FRAME:
    case GUMBO_TAG_FRAMESET: case GUMBO_TAG_NOFRAMES: case GUMBO_TAG_OBJECT: case GUMBO_TAG_EMBED:
    case GUMBO_TAG_APPLET: case GUMBO_TAG_PARAM: case GUMBO_TAG_VIDEO: case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_SOURCE: case GUMBO_TAG_TRACK: case GUMBO_TAG_CANVAS: case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_NOSCRIPT: case GUMBO_TAG_HEAD: case GUMBO_TAG_TITLE: case GUMBO_TAG_LINK:
    case GUMBO_TAG_META: case GUMBO_TAG_BASE: case GUMBO_TAG_TEXTAREA: case GUMBO_TAG_SELECT:
        return true;
    default:
        return false;
    }
}

bool isVoid(GumboTag tag)
{
    return tag == GUMBO_TAG_BR || tag == GUMBO_TAG_HR || tag == GUMBO_TAG_IMG;
}

// The server's own block element, drawn as a plain block.
bool isCustomTag(const GumboElement &e)
{
    if (e.tag != GUMBO_TAG_UNKNOWN)
        return false;
    GumboStringPiece name = e.original_tag;
    gumbo_tag_from_original_text(&name);
    return QByteArray(name.data, qsizetype(name.length)).toLower() == "custom_tag";
}

// A table cell spans at most this many columns or rows: Qt's rich text lays
// out every spanned cell, and a span of 100000 took seconds and hundreds of
// megabytes per row.
constexpr int kMaxSpan = 20;

QString span(const QString &value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok && n > 1 ? QString::number(std::min(n, kMaxSpan)) : QString();
}

// Presentation attributes Qt's rich text reads; none of them names a resource.
bool keptAttribute(const QByteArray &name)
{
    static const QList<QByteArray> names{"align",  "valign", "width", "height",      "colspan",     "rowspan",
                                         "border", "color",  "face",  "size",        "bgcolor",     "dir",
                                         "start",  "type",   "alt",   "cellpadding", "cellspacing", "title"};
    return names.contains(name);
}

// The declarations of a style attribute that cannot load anything: any with
// a url, an image, an at-rule or an escape (which could spell either) goes.
QString safeStyle(const QString &style)
{
    QStringList out;
    for (const QString &declaration : style.split(u';')) {
        const QString d = declaration.toLower();
        if (d.trimmed().isEmpty() || d.contains(u"url") || d.contains(u"image") || d.contains(u'\\')
            || d.contains(u'@') || d.contains(u"expression"))
            continue;
        out << declaration.trimmed();
    }
    return out.join(u"; ");
}

// A picture's address when it is HTTPS; "" otherwise.
QString httpsAddress(const QString &src)
{
    const QUrl url(src.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return {};
    return url.toString(QUrl::FullyEncoded);
}

// Links are only reported when tapped, never followed; they keep a web or mail address.
QString linkAddress(const QString &href)
{
    const QUrl url(href.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return {};
    const QString scheme = url.scheme();
    return scheme == u"https" || scheme == u"http" || scheme == u"mailto" ? url.toString(QUrl::FullyEncoded)
                                                                          : QString();
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

class Writer {
public:
    explicit Writer(const QString &pictureScheme)
        : m_pictureScheme(pictureScheme)
    {
    }

    // Depth-first without recursion: a deeply nested document cannot exhaust the stack.
    QString write(const GumboNode *root)
    {
        struct Frame {
            const GumboNode *node;
            unsigned next;   // the next child to write
            QString closing; // written when the children are done
        };
        QVector<Frame> stack;
        stack.append({root, 0, {}});
        while (!stack.isEmpty()) {
            Frame &top = stack.last();
            const GumboVector *children = top.node->type == GUMBO_NODE_ELEMENT || top.node->type == GUMBO_NODE_TEMPLATE
                ? &top.node->v.element.children
                : &top.node->v.document.children;
            if (top.next >= children->length) {
                m_out += top.closing;
                stack.removeLast();
                continue;
            }
            const auto *child = static_cast<const GumboNode *>(children->data[top.next++]);
            switch (child->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE:
            case GUMBO_NODE_CDATA:
                m_out += text(child->v.text.text).toHtmlEscaped();
                break;
            case GUMBO_NODE_ELEMENT: {
                const GumboElement &e = child->v.element;
                if (droppedWhole(e))
                    break;
                QString closing;
                if (stack.size() <= HtmlBersih::kMaxDepth)
                    closing = open(e);
                stack.append({child, 0, closing});
                break;
            }
            default: // comments, templates
                break;
            }
        }
        return m_out;
    }

private:
    // Writes the start tag of `e` when it is kept; returns its end tag.
    QString open(const GumboElement &e)
    {
        if (isCustomTag(e)) {
            m_out += QStringLiteral("<div>");
            return QStringLiteral("</div>");
        }
        if (!kept(e.tag))
            return {}; // the element goes, its content stays
        const QString name = text(gumbo_normalized_tagname(e.tag));
        if (e.tag == GUMBO_TAG_IMG)
            return picture(e);

        QString start = u'<' + name;
        for (unsigned i = 0; i < e.attributes.length; ++i) {
            const auto *a = static_cast<const GumboAttribute *>(e.attributes.data[i]);
            const QByteArray attr(a->name);
            QString value;
            if (attr == "style")
                value = safeStyle(text(a->value));
            else if (attr == "href" && e.tag == GUMBO_TAG_A)
                value = linkAddress(text(a->value));
            else if (attr == "colspan" || attr == "rowspan")
                value = span(text(a->value));
            else if (keptAttribute(attr))
                value = text(a->value);
            if (!value.isEmpty())
                start += u' ' + text(a->name) + QStringLiteral("=\"") + value.toHtmlEscaped() + u'"';
        }
        m_out += start + u'>';
        return isVoid(e.tag) ? QString() : QStringLiteral("</") + name + u'>';
    }

    // An HTTPS picture, inside a link that reports the tap; any other is left out.
    QString picture(const GumboElement &e)
    {
        const GumboAttribute *src = gumbo_get_attribute(&e.attributes, "src");
        const QString address = src ? httpsAddress(text(src->value)) : QString();
        if (address.isEmpty())
            return {};
        QString tag = QStringLiteral("<img src=\"") + address.toHtmlEscaped() + u'"';
        for (const char *name : {"width", "height", "alt", "align"}) {
            if (const GumboAttribute *a = gumbo_get_attribute(&e.attributes, name))
                tag += u' ' + text(name) + QStringLiteral("=\"") + text(a->value).toHtmlEscaped() + u'"';
        }
        m_out += QStringLiteral("<a href=\"") + (m_pictureScheme + address).toHtmlEscaped() + QStringLiteral("\">")
            + tag + u'>';
        return QStringLiteral("</a>");
    }

    const QString m_pictureScheme;
    QString m_out;
};

} // namespace

QString HtmlBersih::bersihkan(const QString &html, const QString &pictureScheme)
{
    const QByteArray utf8 = html.left(kMaxInput).toUtf8();
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0; // parse errors are not collected
    const auto destroy = [&options](GumboOutput *o) { gumbo_destroy_output(&options, o); };
    std::unique_ptr<GumboOutput, decltype(destroy)> output(
        gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size())), destroy);
    if (!output)
        return {};
    // The body's content; the head (title, style sheets) is left out.
    const GumboNode *body = nullptr;
    const GumboVector &top = output->root->v.element.children;
    for (unsigned i = 0; i < top.length; ++i) {
        const auto *n = static_cast<const GumboNode *>(top.data[i]);
        if (n->type == GUMBO_NODE_ELEMENT && n->v.element.tag == GUMBO_TAG_BODY)
            body = n;
    }
    return body ? Writer(pictureScheme).write(body) : QString();
}

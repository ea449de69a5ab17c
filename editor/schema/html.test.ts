import { describe, expect, it } from "vitest";
import type { EditorNode } from "../../core/thesisTypes";
import { docToHtml, htmlToDoc } from "./index";

const YT = `width="560" height="315" frameborder="0" allowfullscreen="true" referrerpolicy="strict-origin-when-cross-origin"`;

// HTML in, the first block as read (only the attributes that matter), HTML written back.
const ROUND_TRIPS: Array<[string, string, Partial<EditorNode>, string]> = [
  ["plain paragraph, defaults omitted", `<p>Testo</p>`, { type: "paragraph", attrs: { id: null, textAlign: null, src: null, pending: false, outdated: false } }, `<p>Testo</p>`],
  [
    "paragraph with alignment and translated-view marks",
    `<p style="text-align: right" data-id="p1" data-src="q9" data-pending data-outdated>T</p>`,
    { attrs: { textAlign: "right", id: "p1", src: "q9", pending: true, outdated: true } },
    `<p style="text-align: right;" data-id="p1" data-src="q9" data-pending="" data-outdated="">T</p>`,
  ],
  ["unknown alignment dropped", `<p style="text-align: start">T</p>`, { attrs: { textAlign: null } }, `<p>T</p>`],
  ["heading level 3", `<h3 data-id="h" style="text-align: center">S</h3>`, { type: "heading", attrs: { level: 3, id: "h", textAlign: "center" } }, `<h3 style="text-align: center;" data-id="h">S</h3>`],
  ["bullet list", `<ul data-id="u"><li><p>a</p></li></ul>`, { type: "bulletList", attrs: { id: "u" } }, `<ul data-id="u"><li><p>a</p></li></ul>`],
  ["ordered list from 1 writes no start", `<ol start="1"><li><p>b</p></li></ol>`, { type: "orderedList", attrs: { start: 1, type: null } }, `<ol><li><p>b</p></li></ol>`],
  ["ordered list from 4", `<ol start="4" type="a"><li><p>c</p></li></ol>`, { attrs: { start: 4, type: "a" } }, `<ol start="4" type="a"><li><p>c</p></li></ol>`],
  ["blockquote", `<blockquote data-id="q"><p>x</p></blockquote>`, { type: "blockquote", attrs: { id: "q" } }, `<blockquote data-id="q"><p>x</p></blockquote>`],
  ["rule", `<hr data-id="r">`, { type: "horizontalRule", attrs: { id: "r" } }, `<hr data-id="r">`],
  ["hard break", `<p>a<br>b</p>`, { content: [{ type: "text", text: "a" }, { type: "hardBreak" }, { type: "text", text: "b" }] }, `<p>a<br>b</p>`],
  [
    "marks",
    `<p><strong>b</strong><em>i</em><u>u</u><s>s</s></p>`,
    { content: ["bold", "italic", "underline", "strike"].map((m, i) => ({ type: "text", text: "bius"[i], marks: [{ type: m }] })) },
    `<p><strong>b</strong><em>i</em><u>u</u><s>s</s></p>`,
  ],
  [
    "link keeps its address, gets the default rel",
    `<p><a href="https://x.org" title="T">l</a></p>`,
    { content: [{ type: "text", text: "l", marks: [{ type: "link", attrs: { href: "https://x.org", rel: "noopener noreferrer", title: "T", target: null } }] }] },
    `<p><a rel="noopener noreferrer" title="T" href="https://x.org">l</a></p>`,
  ],
  ["code and colours are dropped, text kept", `<p><code>c</code><span style="color:red;font-size:30px">col</span></p>`, { content: [{ type: "text", text: "ccol" }] }, `<p>ccol</p>`],
  [
    "bookmark with default label",
    `<p><span data-anchor data-id="b1"></span></p>`,
    { content: [{ type: "anchor", attrs: { id: "b1", label: "Segnalibro" } }] },
    `<p><span data-anchor="" data-id="b1" data-label="Segnalibro"></span></p>`,
  ],
  [
    "cross-reference",
    `<p><a data-xref data-target="h1">rimando</a></p>`,
    { content: [{ type: "xref", attrs: { target: "h1" } }] },
    `<p><a data-xref="" data-target="h1" href="#h1">rimando</a></p>`,
  ],
  [
    "citation",
    `<p><span data-cite data-id="c1" data-source="s1" data-locator="pp. 3-4"></span></p>`,
    { content: [{ type: "cite", attrs: { id: "c1", sourceId: "s1", locator: "pp. 3-4" } }] },
    `<p><span data-cite="" data-id="c1" data-source="s1" data-locator="pp. 3-4"></span></p>`,
  ],
  [
    "footnote text from the element when data-text is missing",
    `<p><sup data-footnote data-id="f1">Vedi sopra.</sup></p>`,
    { content: [{ type: "footnote", attrs: { id: "f1", text: "Vedi sopra." } }] },
    `<p><sup data-footnote="" data-id="f1" data-text="Vedi sopra."></sup></p>`,
  ],
  [
    "figure with every attribute",
    `<figure data-figure data-id="f" data-image-id="im" data-width="55"><img src="a.png" alt="Alt"><figcaption>Alt</figcaption></figure>`,
    { type: "figure", attrs: { id: "f", imageId: "im", src: "a.png", caption: "Alt", width: 55 } },
    `<figure data-figure="" data-id="f" data-image-id="im" data-width="55"><img src="a.png" alt="Alt"><figcaption>Alt</figcaption></figure>`,
  ],
  [
    "plain figure with an image: width 80, caption from figcaption, trimmed",
    `<figure><img src="b.png"><figcaption>  Didascalia  </figcaption></figure>`,
    { type: "figure", attrs: { src: "b.png", caption: "Didascalia", width: 80, imageId: null } },
    `<figure data-figure="" data-width="80"><img src="b.png" alt="Didascalia"><figcaption>Didascalia</figcaption></figure>`,
  ],
  ["bare image, caption from title", `<img src="c.png" title="Titolo">`, { type: "figure", attrs: { src: "c.png", caption: "Titolo" } }, `<figure data-figure="" data-width="80"><img src="c.png" alt="Titolo"><figcaption>Titolo</figcaption></figure>`],
  [
    "PDF page",
    `<div data-pdf-page data-id="pg" data-attachment="att" data-page="3"></div>`,
    { type: "pdfPage", attrs: { id: "pg", attachmentId: "att", page: 3 } },
    `<div data-pdf-page="" data-id="pg" data-attachment="att" data-page="3"></div>`,
  ],
  [
    "survey report without id",
    `<div data-survey-report data-survey="s" data-report="r"></div>`,
    { type: "surveyReport", attrs: { id: null, surveyId: "s", reportId: "r" } },
    `<div data-survey-report="" data-survey="s" data-report="r"></div>`,
  ],
  [
    "video: embed address read back as the watch address with its start",
    `<div data-youtube-video data-id="v"><iframe src="https://www.youtube.com/embed/dQw4w9WgXcQ?start=30"></iframe></div>`,
    { type: "youtube", attrs: { src: "https://www.youtube.com/watch?v=dQw4w9WgXcQ", start: 30, width: 560, height: 315, id: "v" } },
    `<div data-youtube-video="" data-id="v"><iframe ${YT} src="https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ?start=30"></iframe></div>`,
  ],
  [
    "video playlist",
    `<div data-youtube-video><iframe src="https://www.youtube-nocookie.com/embed/videoseries?list=PL123"></iframe></div>`,
    { type: "youtube", attrs: { src: "https://www.youtube.com/playlist?list=PL123", start: 0 } },
    `<div data-youtube-video=""><iframe ${YT} src="https://www.youtube-nocookie.com/embed/videoseries?list=PL123"></iframe></div>`,
  ],
];

describe("HTML round trip", () => {
  it.each(ROUND_TRIPS)("%s", (_name, input, first, output) => {
    const doc = htmlToDoc(input);
    expect(doc.content[0]).toMatchObject(first);
    expect(docToHtml(doc)).toBe(output);
    expect(htmlToDoc(output)).toEqual(doc);
  });

  it("writes a heading of another level as h2", () => {
    const html = docToHtml({ type: "doc", content: [{ type: "heading", content: [{ type: "text", text: "Uno" }] }] });
    expect(html).toBe("<h2>Uno</h2>");
  });
});

// Values that must never reach the document as they came.
const HOSTILE: Array<[string, string, Partial<EditorNode>]> = [
  ["figure width that is not a number", `<figure data-figure data-width="abc"></figure>`, { type: "figure", attrs: { width: 80 } }],
  ["PDF page that is not a positive integer", `<div data-pdf-page data-page="-2"></div>`, { type: "pdfPage", attrs: { page: 1 } }],
  ["PDF page with a fraction", `<div data-pdf-page data-page="2.5"></div>`, { type: "pdfPage", attrs: { page: 1 } }],
  ["id with a quote", `<p data-id='a"b'>x</p>`, { attrs: { id: null } }],
  ["id with markup", `<p><span data-anchor data-id="<b>x</b>"></span></p>`, { content: [{ type: "anchor", attrs: { id: null } }] }],
  ["cross-reference target with markup", `<p><a data-xref data-target="x' onclick='y"></a></p>`, { content: [{ type: "xref", attrs: { target: null } }] }],
  ["figure image with a script address", `<figure data-figure><img src="javascript:alert(1)"></figure>`, { type: "figure", attrs: { src: null } }],
  ["ordered list start and type that make no sense", `<ol start="abc" type="zz"><li><p>a</p></li></ol>`, { type: "orderedList", attrs: { start: 1, type: null } }],
  [
    "link target and class that are not names",
    `<p><a href="https://x.org" target="javascript:x" class="a&quot;b">l</a></p>`,
    { content: [{ type: "text", text: "l", marks: [{ type: "link", attrs: { href: "https://x.org", target: null, class: null } }] }] },
  ],
  ["video frame from another site", `<div data-youtube-video><iframe src="https://evil.example/embed/x"></iframe></div>`, { type: "youtube", attrs: { src: null } }],
];

describe("reading hostile HTML", () => {
  it.each(HOSTILE)("%s falls back to the default", (_name, input, first) => {
    expect(htmlToDoc(input).content[0]).toMatchObject(first);
  });

  it.each([
    "javascript:alert(1)",
    "JavaScript:alert(1)",
    " javascript:alert(1)",
    "java\tscript:alert(1)",
    "&#106;avascript:alert(1)",
    "data:text/html,<script>alert(1)</script>",
    "vbscript:msgbox",
  ])("a link to %s is no link", (href) => {
    const html = `<p><a href="${href.replace(/"/g, "&quot;")}">x</a></p>`;
    expect(htmlToDoc(html).content[0]!.content).toEqual([{ type: "text", text: "x" }]);
  });

  it("never writes script from a hostile stored document", () => {
    const html = docToHtml({
      type: "doc",
      content: [
        {
          type: "paragraph",
          content: [
            { type: "text", text: "<script>alert(1)</script>", marks: [{ type: "link", attrs: { href: "javascript:alert(1)" } }] },
            { type: "footnote", attrs: { id: "f", text: `"><img src=x onerror=alert(1)>` } },
          ],
        },
        { type: "figure", attrs: { src: "javascript:alert(1)", caption: "<img onerror=x>" } },
      ],
    });
    const host = document.createElement("div");
    host.innerHTML = html;
    expect(host.querySelectorAll("script, [onerror]").length).toBe(0);
    expect(host.querySelector("a")!.hasAttribute("href")).toBe(false);
    expect(host.querySelector("img")!.hasAttribute("src")).toBe(false);
  });
});

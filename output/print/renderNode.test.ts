import { describe, expect, it } from "vitest";
import type { EditorNode } from "../../core/thesisTypes";
import { anchor, chapter, figure, h, p, text, xref } from "../../editor/testNodes";
import { contextFor, footnote, link, testThesis } from "./printTestKit";
import { renderNode } from "./renderNode";

const plainThesis = testThesis([chapter("c1", "Uno", true, h(2, "s1", "Sezione"), figure("f1", "Ponte"), anchor("a1", "Qui"))], { qrCodes: "off" });

describe("renderNode", () => {
  const ctx = contextFor(plainThesis);

  it.each<[string, EditorNode, string]>([
    ["marks wrap in the node's order", { type: "text", text: "x", marks: [{ type: "bold" }, { type: "italic" }, { type: "strike" }] }, "<s><em><strong>x</strong></em></s>"],
    ["text is escaped", text(`<i>"a" & 'b'</i>`), "&lt;i&gt;&quot;a&quot; &amp; &#39;b&#39;&lt;/i&gt;"],
    ["web links stay live", link("sito", "https://example.org/x"), '<a href="https://example.org/x">sito</a>'],
    ["other links print as text", link("clic", "javascript:alert(1)"), "clic"],
    ["a quote in an address stays inside it", link("q", 'https://example.org/"><b>'), '<a href="https://example.org/%22%3E%3Cb%3E">q</a>'],
    ["an empty paragraph keeps its line", p(), "<p>\u00a0</p>"],
    ["justify is the default", { type: "paragraph", attrs: { textAlign: "justify" }, content: [text("a")] }, "<p>a</p>"],
    ["other alignments are kept", { type: "paragraph", attrs: { textAlign: "center" }, content: [text("a")] }, '<p style="text-align:center">a</p>'],
    ["a bad alignment is dropped", { type: "paragraph", attrs: { textAlign: 'x"y' }, content: [text("a")] }, "<p>a</p>"],
    ["a hard break", { type: "hardBreak" }, "<br>"],
    ["a numbered section", h(2, "s1", "Sezione"), '<h2 id="fx-s1" class="fx-h2"><span class="fx-num">1.1</span> Sezione</h2>'],
    ["a heading of another level is h2", h(4, null, "Altro"), '<h2 class="fx-h2">Altro</h2>'],
    ["a subsection", h(3, null, "Sotto"), '<h3 class="fx-h3">Sotto</h3>'],
    ["an ordered list from 3", { type: "orderedList", attrs: { start: 3 }, content: [{ type: "listItem", content: [p(text("a"))] }] }, '<ol start="3"><li><p>a</p></li></ol>'],
    ["a list from 1", { type: "orderedList", attrs: { start: 1 }, content: [] }, "<ol></ol>"],
    ["a bullet list", { type: "bulletList", content: [{ type: "listItem", content: [p(text("a"))] }] }, "<ul><li><p>a</p></li></ul>"],
    ["a quote and a rule", { type: "blockquote", content: [{ type: "horizontalRule" }] }, "<blockquote><hr></blockquote>"],
    ["a bookmark", anchor("a1"), '<span id="fx-a1" class="fx-anchor"></span>'],
    ["a reference to a chapter has no page", xref("c1"), '<a class="fx-xref" href="#fx-c1">Capitolo 1</a>'],
    ["a reference to a section has its page slot", xref("s1"), '<a class="fx-xref" href="#fx-s1">§ 1.1</a><span class="fx-xref-page" data-href="#fx-s1"></span>'],
    ["a broken reference prints its label in brackets", xref("gone"), '<span class="fx-xref-broken">[rimando non valido]</span>'],
    ["an unknown node prints its children", { type: "surveyReport", content: [text("x")] }, "x"],
  ])("%s", (_, node, html) => {
    expect(renderNode(node, ctx)).toBe(html);
  });

  it("prints footnotes where they float in print and as links in web", () => {
    const thesis = testThesis([chapter("c1", "Uno", true, p(text("a"), footnote("n1", "Nota <b> 'x'")))], { qrCodes: "off" });
    const node = footnote("n1", "");
    expect(renderNode(node, contextFor(thesis))).toBe(
      '<sup class="fx-fn-call">1</sup><span class="fx-fn"><span class="fx-fn-num">1</span> Nota &lt;b&gt; &#39;x&#39;</span>',
    );
    expect(renderNode(node, contextFor(thesis, "web"))).toBe('<sup class="fx-fn-call" id="fnref-n1"><a href="#fn-n1">1</a></sup>');
    expect(renderNode(footnote("unknown", "x"), contextFor(thesis))).toBe("");
  });

  it("prints a figure without image as its caption, and a library image with its credit", () => {
    const thesis = testThesis([chapter("c1", "Uno", true, figure("f1", "Il <ponte>"), figure("f2", "", { imageId: "im" }), figure("f3", "", { plain: true }))], { qrCodes: "off" });
    thesis.images = [
      { id: "im", addedAt: 0, name: "x", src: "data:image/png;base64,AAAA", width: 1, height: 1, license: "by", author: "Ada <L>", sourceUrl: "https://www.flickr.com/p", licenseUrl: "", licenseVerified: true },
    ];
    const c = contextFor(thesis);
    expect(renderNode(figure("f1", "Il <ponte>"), c)).toBe(
      '<figure id="fx-f1" class="fx-figure" style="width:80%"><figcaption><span class="fx-fig-label">Fig. 1.1</span> — Il &lt;ponte&gt;</figcaption></figure>',
    );
    expect(renderNode(figure("f2", "", { imageId: "im", width: 55 }), c)).toBe(
      '<figure id="fx-f2" class="fx-figure" style="width:55%"><img src="data:image/png;base64,AAAA" alt="">' +
        '<figcaption><span class="fx-fig-label">Fig. 1.2</span> <span class="fx-credit">(Ada &lt;L&gt;, <a href="https://creativecommons.org/licenses/by/4.0/deed.it">CC BY</a>, via flickr.com)</span></figcaption></figure>',
    );
    expect(renderNode(figure("f3", "Q", { plain: true, src: "javascript:alert(1)" }), c)).toBe(
      '<figure id="fx-f3" class="fx-figure" style="width:80%"><figcaption>Q</figcaption></figure>',
    );
  });

  it("prints an attached page with its notice, and the notice alone when the attachment is gone", () => {
    const thesis = testThesis([], { qrCodes: "off" });
    thesis.attachments = [
      { id: "at", addedAt: 0, name: "verbale.pdf", pages: 4, sha256: "0123456789abcdef0123", pageImages: [null, { src: "data:image/jpeg;base64,AA", w: 1, h: 1 }], pdf: "" },
    ];
    const c = contextFor(thesis);
    expect(renderNode({ type: "pdfPage", attrs: { attachmentId: "at", page: 2 } }, c)).toBe(
      '<figure class="fx-pdfpage"><img src="data:image/jpeg;base64,AA" alt=""><figcaption class="fx-pdf-note">' +
        "Documento originale allegato e non modificato · «verbale.pdf» · pagina 2 di 4 · SHA-256 0123456789abcdef</figcaption></figure>",
    );
    expect(renderNode({ type: "pdfPage", attrs: { attachmentId: "no" } }, c)).toBe(
      '<figure class="fx-pdfpage"><figcaption class="fx-pdf-note">Documento originale allegato e non modificato</figcaption></figure>',
    );
  });

  it("embeds a video on the web and prints it as a link", () => {
    const video: EditorNode = { type: "youtube", attrs: { src: "https://www.youtube.com/watch?v=abcdefghijk" } };
    const thesis = testThesis([], { qrCodes: "off" });
    expect(renderNode(video, contextFor(thesis, "web"))).toContain('<div class="fx-video"><iframe src="https://www.youtube-nocookie.com/embed/abcdefghijk');
    expect(renderNode(video, contextFor(thesis))).toBe(
      '<p class="fx-video-link">▶ Video: <a href="https://www.youtube.com/watch?v=abcdefghijk">youtube.com/watch?v=abcdefghijk</a></p>',
    );
  });
});

import { describe, expect, it } from "vitest";
import { chapter, h, p, text } from "../../editor/testNodes";
import { contextFor, footnote, link, testThesis } from "./printTestKit";
import { renderThesisHtml } from "./renderThesis";

const count = (html: string, part: string) => html.split(part).length - 1;

/** The order in which the given markers first appear. */
function order(html: string, markers: string[]): string[] {
  return markers.filter((m) => html.includes(m)).sort((a, b) => html.indexOf(a) - html.indexOf(b));
}

const A = "https://example.org/a";
const B = "https://example.org/b";

function linkedThesis(qrCodes: "footer" | "appendix" | "off") {
  return testThesis(
    [
      chapter("c1", "Uno", true, p(link("primo", A), text(" e "), link("ancora", A)), p(link("terzo", A), link("altro", B))),
      chapter("c2", "Due", true, p(link("di nuovo", A))),
      chapter("ap", "Trascrizione", false, p(link("audio", "https://example.org/audio"))),
    ],
    { qrCodes },
  );
}

describe("QR codes of links", () => {
  it("gives every occurrence a call and each chapter one box per link, numbered for the whole thesis", () => {
    const html = renderThesisHtml(contextFor(linkedThesis("footer"), "print", new Set(["ap"])), { front: false });
    const [c1, c2] = html.split('data-chapter-id="c2"');
    expect(count(c1!, '<sup class="fx-qr-call">')).toBe(4);
    expect(count(c1!, "<b>QR 1</b>")).toBe(1);
    expect(count(c1!, "<b>QR 2</b>")).toBe(1);
    expect(c2).toContain("<b>QR 1</b>");
    // Boxes wait for the end of their paragraph, in one floating span.
    expect(c1).toMatch(/ancora<\/a><sup class="fx-qr-call">.*?1<\/sup><span class="fx-qr"><span class="fx-qr-box">/);
    expect(html.split('data-chapter-id="ap"')[1]).not.toContain("fx-qr");
  });

  it("keeps one run for consecutive pieces of the same link", () => {
    const thesis = testThesis([chapter("c1", "Uno", true, p(link("un ", A), link("link", A, "bold")))], { qrCodes: "appendix" });
    const html = renderThesisHtml(contextFor(thesis), { front: false });
    expect(count(html, "fx-qr-call")).toBe(1);
    expect(html).toContain('<span>un link</span>');
  });

  it("puts every code in the appendix in appendix mode, and none anywhere when off", () => {
    const appendix = renderThesisHtml(contextFor(linkedThesis("appendix"), "print", new Set(["ap"])));
    expect(count(appendix, "fx-qr-call")).toBe(5);
    expect(appendix).not.toContain("fx-qr-box");
    expect(count(appendix, 'class="fx-qr-card"')).toBe(2);
    expect(appendix).toContain('<a href="#collegamenti"><span class="fx-toc-title">Collegamenti</span></a>');
    const off = renderThesisHtml(contextFor(linkedThesis("off")));
    expect(off).not.toMatch(/fx-qr|collegamenti/);
    expect(renderThesisHtml(contextFor(linkedThesis("appendix"), "web"))).not.toMatch(/fx-qr|collegamenti/);
  });
});

describe("renderThesisHtml", () => {
  const full = testThesis(
    [chapter("c1", "Uno", true, h(2, "s1", "Sezione"), p(text("x"), footnote("n1", "nota"))), chapter("c2", "Due", false, h(3, "s2", "Sotto"))],
    {
      dedication: "A chi legge",
      acknowledgements: "Grazie",
      acknowledgementsPosition: "end",
      university: "Università <di> Test",
      supervisor: "Prof. Rossi",
      studentId: "123",
      qrCodes: "off",
    },
  );
  full.sources = [{ id: "s9", createdAt: 0, type: "book", authors: [{ family: "Verdi", given: "G." }], editors: [], title: "Libro", container: "", publisher: "", place: "", year: "2000", volume: "", issue: "", pages: "", edition: "", doi: "", isbn: "", url: "", accessed: "", institution: "", note: "" }];
  full.meta.bibliographyMode = "all";

  it("writes the parts in the order of a bound thesis", () => {
    const html = renderThesisHtml(contextFor(full), { tocPages: true });
    expect(order(html, ["fx-title-page", "fx-dedication", 'id="indice"', 'id="fx-c1"', 'id="fx-c2"', 'id="bibliografia"', "fx-ack-end"])).toEqual([
      "fx-title-page",
      "fx-dedication",
      'id="indice"',
      'id="fx-c1"',
      'id="fx-c2"',
      'id="bibliografia"',
      "fx-ack-end",
    ]);
    expect(html.startsWith('<div class="fx-doc" lang="it">')).toBe(true);
    expect(html).toContain("Università &lt;di&gt; Test");
    expect(html).toContain('<span class="fx-matricola">Matricola 123</span>');
    expect(html).toContain('<li class="fx-toc-l1"><a href="#fx-c1"><span class="fx-toc-num">1</span><span class="fx-toc-title">Uno</span><span class="fx-toc-page" data-href="#fx-c1"></span></a></li>');
    expect(html).toContain('<li class="fx-toc-l3"><a href="#fx-s2">');
    expect(order(html, ['href="#bibliografia"', 'href="#ringraziamenti"'])).toEqual(['href="#bibliografia"', 'href="#ringraziamenti"']);
    expect(html).toContain('<header class="fx-chapter-head"><div class="fx-chapter-kicker">Capitolo 1</div><p class="fx-running">1. Uno</p><h1 class="fx-chapter-title">Uno</h1></header>');
    expect(html).toContain('<p class="fx-running">Due</p>');
    expect(html).toContain('<li id="bib-s9">');
  });

  it("prints a selection with the whole contents, and leaves out what is blank or not asked for", () => {
    const html = renderThesisHtml(contextFor(full), { chapters: new Set(["c2"]), back: false });
    expect(html).not.toContain('data-chapter-id="c1"');
    expect(html).toContain('class="fx-chapter fx-first-chapter" id="fx-c2"');
    expect(html).toContain('href="#fx-c1"');
    expect(html).not.toMatch(/id="bibliografia"|fx-ack-end/);
    const bare = testThesis([chapter("c1", "Uno", true)], { dedication: "  ", acknowledgements: "\n", qrCodes: "off" });
    expect(renderThesisHtml(contextFor(bare))).not.toMatch(/fx-dedication|fx-ack|bibliografia/);
    expect(renderThesisHtml(contextFor(bare), { front: false })).not.toMatch(/fx-title-page|indice/);
  });

  it("lists notes under each chapter in web mode", () => {
    const html = renderThesisHtml(contextFor(full, "web"));
    expect(html).toContain('<ol class="fx-notes"><li id="fn-n1" value="1">nota <a class="fx-fn-back" aria-label="Torna al testo" href="#fnref-n1">↩</a></li></ol>');
    expect(html).not.toContain("fx-fn-num");
  });

  it("marks an approved chapter with the watermark", () => {
    const thesis = testThesis([{ ...chapter("c1", "Uno", true), approval: { status: "approved", hash: "", code: "", sentAt: 0 } }], { qrCodes: "off" });
    const html = renderThesisHtml(contextFor(thesis), { front: false });
    const style = /class="fx-chapter fx-first-chapter fx-approved"[^>]*style="([^"]*)"/.exec(html)?.[1] ?? "";
    expect(style).toMatch(/^background-image:url\(&#39;data:image\/svg\+xml,[^()']*&#39;\)/);
    expect(decodeURIComponent(style.replace(/&#39;/g, "'"))).toContain(">Approvato</text>");
  });
});

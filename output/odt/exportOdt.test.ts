import { strFromU8, unzipSync } from "fflate";
import { describe, expect, it } from "vitest";
import type { EditorNode, Thesis, ThesisMeta } from "../../core/thesisTypes";
import { chapter, figure, p, text } from "../../editor/testNodes";
import { exportInput, sampleThesis } from "../export/exportTestKit";
import { exportOdt } from "./exportOdt";

const NOW = Date.UTC(2026, 5, 1, 10, 20, 30, 500);

async function unpack(thesis: Thesis) {
  const bytes = await exportOdt(exportInput(thesis), () => NOW);
  const files = unzipSync(bytes);
  const xml = (name: string) => new DOMParser().parseFromString(strFromU8(files[name]!), "application/xml");
  return { bytes, files, text: (name: string) => strFromU8(files[name]!), xml };
}

const odt = (meta: Partial<ThesisMeta> = {}, chapters?: Thesis["chapters"]) => unpack(sampleThesis(meta, chapters));
/** The body of content.xml. */
const body = async (...content: EditorNode[]) => {
  const { text } = await odt({}, [chapter("c1", "C", false, ...content)]);
  return text("content.xml").split("<text:h text:style-name=\"Heading_1\" text:outline-level=\"1\">C</text:h>")[1]!.split("<text:p text:style-name=\"PageBreak\"/>")[0]!;
};
const marked = (t: string, ...marks: Array<string | { type: string; attrs: Record<string, unknown> }>): EditorNode => ({
  type: "text",
  text: t,
  marks: marks.map((m) => (typeof m === "string" ? { type: m } : m)),
});

describe("exportOdt: the package", () => {
  it("begins with the stored mimetype, lists every part in the manifest and writes well-formed XML", async () => {
    const { bytes, files, text, xml } = await odt({ title: `A & <b> "c"\u000b`, author: "Neri & figli" });
    expect(new TextDecoder().decode(bytes.subarray(30, 77))).toBe("mimetypeapplication/vnd.oasis.opendocument.text");
    expect(bytes[8]).toBe(0);
    expect(Object.keys(files).sort()).toEqual(["META-INF/manifest.xml", "Pictures/img-1.png", "content.xml", "meta.xml", "mimetype", "styles.xml"]);
    for (const name of ["content.xml", "styles.xml", "meta.xml", "META-INF/manifest.xml"]) {
      expect(xml(name).getElementsByTagName("parsererror"), name).toHaveLength(0);
    }
    const entries = [...xml("META-INF/manifest.xml").getElementsByTagName("manifest:file-entry")].map((e) => `${e.getAttribute("manifest:full-path")} ${e.getAttribute("manifest:media-type")}`);
    expect(entries).toEqual(["/ application/vnd.oasis.opendocument.text", "content.xml text/xml", "styles.xml text/xml", "meta.xml text/xml", "Pictures/img-1.png image/png"]);
    const meta = text("meta.xml");
    expect(meta).toContain("<meta:generator>Folium</meta:generator><dc:title>A &amp; &lt;b&gt; &quot;c&quot;</dc:title>");
    expect(meta).toContain("<meta:initial-creator>Neri &amp; figli</meta:initial-creator><dc:creator>Neri &amp; figli</dc:creator>");
    expect(meta).toContain("<dc:language>it</dc:language><dc:date>2026-06-01T10:20:30Z</dc:date>");
  });

  it.each([
    ["inter", "Liberation Sans"],
    ["times", "Liberation Serif"],
    ["garamond", "Liberation Serif"],
    ["arial", "Liberation Serif"],
  ])("sets a thesis in %s in %s", async (font, face) => {
    const styles = (await odt({ font })).text("styles.xml");
    expect(styles).toMatch(new RegExp(`<style:default-style style:family="paragraph">.*style:font-name="${face}"`));
  });

  it.each([
    ["it", "lr-tb", 'fo:language="it" fo:country="none"'],
    ["pt-BR", "lr-tb", 'fo:language="pt" fo:country="BR"'],
    ["ar", "rl-tb", 'fo:language="ar" fo:country="none"'],
    ["he", "rl-tb", 'fo:language="he" fo:country="none"'],
  ])("lays out a %s thesis in %s pages with its language", async (lang, mode, language) => {
    const styles = (await odt({ languages: { primary: lang, secondary: [] } })).text("styles.xml");
    expect(styles).toContain(`style:writing-mode="${mode}"`);
    expect(styles).toContain(language);
  });
});

describe("exportOdt: the text", () => {
  it("writes the title page in order, leaving out empty fields, then the dedication and a page break", async () => {
    const { xml } = await odt({ coSupervisor: "", department: "" });
    const paras = [...xml("content.xml").getElementsByTagName("office:text")[0]!.children].slice(0, 17).map((el) => `${el.getAttribute("text:style-name")}:${el.textContent}`);
    expect(paras).toEqual([
      "P_center:",
      "P_center:Università di Test",
      "P_center:Corso di laurea in Urbanistica",
      "P_center:",
      "P_center:Tesi di laurea magistrale",
      "Title:Città & <mobilità>",
      "Subtitle:Uno studio",
      "P_center:",
      "P_center:Relatore Prof. Rossi",
      "P_center:Candidato/a Anna Neri — Matricola 123456",
      "P_center:Anno accademico 2025/26",
      "PageBreak:",
      "P_right:A chi cammina,ogni giorno.",
      "P_right:E a chi resta.",
      "PageBreak:",
      "ChapterKicker:Capitolo 1",
      "Heading_1:Introduzione",
    ]);
  });

  it("breaks the page before every chapter but the first, before the bibliography and before closing thanks", async () => {
    const content = (await odt()).text("content.xml");
    const breaks = (before: string) => content.includes(`<text:p text:style-name="PageBreak"/>${before}`);
    expect(breaks('<text:p text:style-name="ChapterKicker">Capitolo 2')).toBe(true);
    expect(breaks('<text:h text:style-name="Heading_1" text:outline-level="1">Conclusioni')).toBe(true);
    expect(breaks('<text:h text:style-name="Heading_1" text:outline-level="1">Bibliografia')).toBe(true);
    expect(breaks('<text:h text:style-name="Heading_1" text:outline-level="1">Ringraziamenti')).toBe(true);
    expect(content).toMatch(/Grazie a tutti\.<\/text:p><\/office:text>/);
    expect(content).toContain('<text:p text:style-name="Biblio">Didud, Vezav, <text:span text:style-name="T_i">Se questa è una città</text:span>, 2ª ed.');
  });

  it("writes numbered notes as footnotes and sections with their outline numbers", async () => {
    const content = (await odt()).text("content.xml");
    expect(content).toContain('<text:h text:style-name="Heading_2" text:outline-level="2">1.1 Contesto &amp; &lt;storia&gt;</text:h>');
    expect(content).toContain('<text:h text:style-name="Heading_3" text:outline-level="3">1.1.1 Dettaglio</text:h>');
    expect(content).toContain(
      '[parentesi]<text:note text:id="ftnn1" text:note-class="footnote"><text:note-citation>1</text:note-citation>' +
        '<text:note-body><text:p text:style-name="Footnote">Prima nota.</text:p></text:note-body></text:note>',
    );
    expect(content).toContain('<text:p text:style-name="Footnote">V. Didud, <text:span text:style-name="T_i">Se questa è una città</text:span>, Einaudi');
  });

  it.each<[string, EditorNode[], string]>([
    ["marks nested in their order", [marked("x", "bold", "underline"), marked("y", "strike", "italic")], '<text:span text:style-name="T_u"><text:span text:style-name="T_b">x</text:span></text:span><text:span text:style-name="T_i"><text:span text:style-name="T_s">y</text:span></text:span>'],
    ["a web link and a script address", [marked("w", { type: "link", attrs: { href: "https://e.org/?a=1&b=2" } }), marked("j", { type: "link", attrs: { href: "javascript:alert(1)" } })], '<text:a xlink:type="simple" xlink:href="https://e.org/?a=1&amp;b=2">w</text:a>j'],
    ["tabs, runs of spaces and hard breaks", [text("a\tb   c"), { type: "hardBreak" }, text("d")], "a<text:tab/>b <text:s text:c=\"2\"/>c<text:line-break/>d"],
    ["typed markup", [text(`<text:p> & "q"`)], "&lt;text:p&gt; &amp; &quot;q&quot;"],
  ])("writes %s", async (_, content, expected) => {
    expect(await body(p(...content))).toBe(`<text:p text:style-name="Standard">${expected}</text:p>`);
  });

  it("writes alignments, nested lists with their start, quotes and rules with their styles", async () => {
    const content = (await odt()).text("content.xml");
    expect(content).toContain(
      '<text:list text:style-name="L_bullet"><text:list-item><text:p text:style-name="Standard">uno</text:p>' +
        '<text:list text:style-name="L_number"><text:list-item text:start-value="3"><text:p text:style-name="Standard">tre</text:p></text:list-item>',
    );
    expect(content).toContain('<text:p text:style-name="Quote">citato</text:p><text:p text:style-name="Quote">ancora</text:p><text:p text:style-name="HR"/>');
    const aligned = await body(p(text("a")), { type: "paragraph", attrs: { textAlign: "center" }, content: [text("b")] }, { type: "paragraph", attrs: { textAlign: "right" } });
    expect(aligned).toBe('<text:p text:style-name="Standard">a</text:p><text:p text:style-name="P_center">b</text:p><text:p text:style-name="P_right"/>');
  });

  it("stores a picture once, sizes each frame by the figure width and the picture's shape, and keeps the caption of a figure without one", async () => {
    const { text, files } = await odt({}, [
      chapter("c1", "C", true, figure("f1", "Uno", { imageId: "img1", width: 60 }), figure("f2", "Due", { imageId: "img1", width: 5 }), figure("f3", "Tre", { src: "https://example.org/x.png" })),
    ]);
    const content = text("content.xml");
    expect(Object.keys(files).filter((f) => f.startsWith("Pictures/"))).toEqual(["Pictures/img-1.png"]);
    const frames = [...content.matchAll(/svg:width="([\d.]+)cm" svg:height="([\d.]+)cm"/g)].map((m) => [m[1], m[2]]);
    expect(frames).toEqual([
      ["9.900", "4.950"],
      ["1.650", "0.825"],
    ]);
    expect(content).toContain('<draw:image xlink:href="Pictures/img-1.png" xlink:type="simple" xlink:show="embed" xlink:actuate="onLoad"/></draw:frame></text:p><text:p text:style-name="Caption">Fig. 1.1 — Uno (Ada, CC BY)</text:p>');
    expect(content).toContain('<text:p text:style-name="P_center"/><text:p text:style-name="Caption">Fig. 1.3 — Tre</text:p>');
  });
});

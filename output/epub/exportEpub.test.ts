import { unzipSync, strFromU8 } from "fflate";
import { describe, expect, it } from "vitest";
import { exportInput, sampleThesis } from "../export/exportTestKit";
import { chapter, p, text } from "../../editor/testNodes";
import { exportEpub } from "./exportEpub";
import { packImages } from "./packImages";
import { dropDanglingLinks, toXhtml } from "./xhtml";

const env = { now: () => Date.UTC(2026, 5, 1, 10, 20, 30, 999), uuid: () => "0f0e0d0c-0b0a-4908-8706-050403020100" };

async function unpack(...args: Parameters<typeof sampleThesis>) {
  const bytes = await exportEpub(exportInput(sampleThesis(...args)), env);
  const files = unzipSync(bytes);
  return { bytes, files, text: (name: string) => strFromU8(files[name]!) };
}

const parse = (xml: string) => new DOMParser().parseFromString(xml, "application/xml");

describe("exportEpub", () => {
  it("begins with the stored mimetype and holds well-formed XML parts", async () => {
    const { bytes, files, text } = await unpack({ title: `A & <b> "c" 'd'\u000b`, author: "Neri & figli", dedication: "Riga\u000bcon tab verticale \ud800" });
    const head = new TextDecoder().decode(bytes.subarray(30, 58));
    expect(head).toBe("mimetypeapplication/epub+zip");
    expect(bytes[8]).toBe(0); // stored, not deflated
    expect(Object.keys(files).sort()).toEqual([
      "META-INF/container.xml",
      "OEBPS/content.opf",
      "OEBPS/content.xhtml",
      "OEBPS/images/img-1.png",
      "OEBPS/nav.xhtml",
      "OEBPS/style.css",
      "mimetype",
    ]);
    for (const name of ["META-INF/container.xml", "OEBPS/content.opf", "OEBPS/content.xhtml", "OEBPS/nav.xhtml"]) {
      expect(parse(text(name)).getElementsByTagName("parsererror"), name).toHaveLength(0);
    }
    const opf = parse(text("OEBPS/content.opf"));
    const value = (tag: string) => opf.getElementsByTagName(tag)[0]?.textContent;
    expect(value("dc:title")).toBe(`A & <b> "c" 'd'`);
    expect(value("dc:creator")).toBe("Neri & figli");
    expect(value("dc:identifier")).toBe("urn:uuid:0f0e0d0c-0b0a-4908-8706-050403020100");
    expect(value("dc:description")).toBe("Tesi di laurea magistrale · Università di Test · 2025/26");
    expect(opf.querySelector('meta[property="dcterms:modified"]')?.textContent).toBe("2026-06-01T10:20:30Z");
  });

  it("stores a picture used by three figures and an attached page once, every img pointing at it", async () => {
    const { text, files } = await unpack();
    const content = text("OEBPS/content.xhtml");
    expect(content.match(/<img src="images\/img-1\.png"/g)).toHaveLength(4);
    expect(content).not.toContain("data:");
    expect(strFromU8(files["OEBPS/images/img-1.png"]!.subarray(1, 4))).toBe("PNG");
    expect(text("OEBPS/content.opf")).toContain('<item id="img1" href="images/img-1.png" media-type="image/png"/>');
  });

  it("ends each chapter with its numbered notes, each with a back link to its call", async () => {
    const content = (await unpack()).text("OEBPS/content.xhtml");
    const [c1, c2] = content.split('data-chapter-id="c2"');
    expect(c1).toContain('<sup class="fx-fn-call" id="fnref-n1"><a href="#fn-n1">1</a></sup>');
    expect(c1).toMatch(/<ol class="fx-notes"><li id="fn-n1" value="1">Prima nota\. <a class="fx-fn-back" aria-label="Torna al testo" href="#fnref-n1">↩<\/a><\/li><li id="fn-n2" value="2">/);
    expect(c2).toContain('<li id="fn-n3" value="1">Nota con &lt;tag&gt; &amp; &quot;virgolette&quot;.');
  });

  it("lists chapters, level-2 sections and the bibliography in the reader's contents", async () => {
    const nav = parse((await unpack()).text("OEBPS/nav.xhtml"));
    const entries = [...nav.querySelectorAll('nav[id="toc"] li')].map((li) => `${li.className} ${li.querySelector("a")!.getAttribute("href")} ${li.textContent}`);
    expect(entries).toEqual([
      "l1 content.xhtml#fx-c1 1 Introduzione",
      "l2 content.xhtml#fx-s1 1.1 Contesto & <storia>",
      "l1 content.xhtml#fx-c2 2 Metodo",
      "l2 content.xhtml#fx-s3 2.1 Dati",
      "l1 content.xhtml#fx-c3 Conclusioni",
      "l1 content.xhtml#bibliografia Bibliografia",
    ]);
  });

  it("gives a thesis without chapters or sources one contents entry, the text itself", async () => {
    const empty = { ...sampleThesis({ title: "" }, []), sources: [] };
    const nav = parse(strFromU8(unzipSync(await exportEpub(exportInput(empty), env))["OEBPS/nav.xhtml"]!));
    expect([...nav.querySelectorAll('nav[id="toc"] a')].map((a) => `${a.getAttribute("href")} ${a.textContent}`)).toEqual(["content.xhtml Tesi"]);
  });

  it.each([
    ["it", "ltr"],
    ["ar", "rtl"],
    ["he", "rtl"],
  ])("gives a %s thesis the %s direction in the spine and the text", async (lang, dir) => {
    const { text } = await unpack({ languages: { primary: lang, secondary: [] } });
    expect(text("OEBPS/content.opf")).toContain(`<spine page-progression-direction="${dir}">`);
    expect(text("OEBPS/content.xhtml")).toContain(`lang="${lang}" xml:lang="${lang}" dir="${dir}"`);
  });

  it("turns an embedded video into a link and drops links to places the book does not have", async () => {
    const thesis = sampleThesis({ citationStyle: "apa" }, [chapter("c1", "Uno", true, p(text("x"), { type: "cite", attrs: { id: "k1", sourceId: "gone" } }))]);
    const content = strFromU8(unzipSync(await exportEpub(exportInput(thesis), env))["OEBPS/content.xhtml"]!);
    expect(content).toMatch(/<a class="fx-cite">[^<]+<\/a>/);
    const withVideo = strFromU8(unzipSync(await exportEpub(exportInput(sampleThesis()), env))["OEBPS/content.xhtml"]!);
    expect(withVideo).toContain('<p class="fx-video-link">▶ Video: <a href="https://www.youtube.com/watch?v=abcdefghijk">youtube.com/watch?v=abcdefghijk</a></p>');
    expect(withVideo).not.toContain("<iframe");
  });
});

describe("toXhtml", () => {
  it.each([
    ["void elements", '<p>a<br>b</p><hr><img src="x" alt="a &gt; b">', '<p>a<br/>b</p><hr/><img src="x" alt="a &gt; b"/>'],
    ["no-break spaces", "<p>&nbsp;</p>", "<p>&#160;</p>"],
    ["player attributes", '<iframe src="v" allowfullscreen loading="lazy"></iframe>', '<iframe src="v" allowfullscreen="allowfullscreen"></iframe>'],
    ["the same words in the text", "<p>allowfullscreen loading=&quot;lazy&quot; &lt;br&gt;</p>", "<p>allowfullscreen loading=&quot;lazy&quot; &lt;br&gt;</p>"],
  ])("rewrites %s", (_, html, xhtml) => {
    expect(toXhtml(html)).toBe(xhtml);
  });

  it("keeps links to ids the text has and drops the others", () => {
    expect(dropDanglingLinks('<a href="#a">x</a><span id="a"></span><a class="c" href="#b">y</a><a href="https://e.org/#b">z</a>')).toBe(
      '<a href="#a">x</a><span id="a"></span><a class="c">y</a><a href="https://e.org/#b">z</a>',
    );
  });
});

describe("packImages", () => {
  it("tells apart pictures that share their beginning and length, and drops those a reader cannot show or that do not decode", () => {
    const a = "data:image/png;base64," + "A".repeat(80) + "BA==";
    const b = "data:image/png;base64," + "A".repeat(80) + "CA==";
    const html = `<img src="${a}"><img src="${b}"><img src="${a}"><img src="data:image/webp;base64,AAAA"><img src="data:image/png;base64,AAAAA"><img src="https://example.org/x.png">`;
    const out = packImages(html, { folder: "images", accepted: new Set(["image/png"]) });
    expect(out.html).toBe('<img src="images/img-1.png"><img src="images/img-2.png"><img src="images/img-1.png">');
    expect(out.images.map((i) => i.name)).toEqual(["img-1.png", "img-2.png"]);
  });
});

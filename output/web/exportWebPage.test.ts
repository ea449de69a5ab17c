import { describe, expect, it } from "vitest";
import type { Thesis, ThesisLayout, ThesisMeta } from "../../core/thesisTypes";
import { chapter, h, p, text } from "../../editor/testNodes";
import { exportInput, sampleThesis } from "../export/exportTestKit";
import { exportWebPage } from "./exportWebPage";

async function page(meta: Partial<ThesisMeta> = {}, layout: Partial<ThesisLayout> = {}, chapters?: Thesis["chapters"]) {
  const thesis = sampleThesis(meta, chapters);
  const html = await exportWebPage(exportInput({ ...thesis, layout: { ...thesis.layout, ...layout } }));
  return { html, doc: new DOMParser().parseFromString(html, "text/html") };
}

describe("exportWebPage", () => {
  it("describes the thesis in the head and links the font service only for fonts it has", async () => {
    const { doc } = await page({ font: "lora" });
    expect(doc.title).toBe("Città & <mobilità> — Anna Neri");
    const meta = (name: string) => doc.querySelector(`meta[name="${name}"]`)?.getAttribute("content");
    expect(meta("author")).toBe("Anna Neri");
    expect(meta("description")).toBe("Tesi di laurea magistrale · Università di Test · 2025/26");
    expect(meta("generator")).toBe("Folium");
    expect(meta("viewport")).toBe("width=device-width, initial-scale=1");
    expect(doc.querySelector('link[rel="stylesheet"]')?.getAttribute("href")).toBe(
      "https://fonts.googleapis.com/css2?family=Lora:ital,wght@0,400..700;1,400..700&display=swap",
    );
    expect(doc.querySelectorAll('link[rel="preconnect"]')).toHaveLength(2);
    const plain = (await page({ font: "times", author: "", title: "" })).doc;
    expect(plain.querySelector(".colophon")?.textContent).toBe("Università di Test · A.A. 2025/26");
    expect(plain.querySelector("link")).toBeNull();
    expect(plain.title).toBe("Tesi");
    expect(plain.querySelector('meta[name="author"]')).toBeNull();
  });

  it("keeps the thesis's text out of markup, in the title and everywhere else", async () => {
    const { doc } = await page({ title: "</title><script>alert(1)</script>", author: '"><img src=x onerror=alert(1)>' });
    expect(doc.querySelectorAll("script")).toHaveLength(1);
    expect(doc.querySelectorAll("img[onerror]")).toHaveLength(0);
    expect(doc.querySelector(".side h2")?.textContent).toBe("</title><script>alert(1)</script>");
  });

  it("lists chapters, level-2 sections and the bibliography in the side bar, each pointing at its place", async () => {
    const chapters = [chapter("c1", "", true, h(2, "s1", "Parte"), h(3, "s2", "Dettaglio"), p(text("x")))];
    const { doc } = await page({}, {}, chapters);
    const entries = [...doc.querySelectorAll(".side li")].map((li) => [li.className, li.querySelector("a")!.getAttribute("href"), li.innerHTML.replace(/<\/?a[^>]*>/g, "")]);
    expect(entries).toEqual([
      ["l1", "#fx-c1", "<span>1</span> Senza titolo"],
      ["l2", "#fx-s1", "<span>1.1</span> Parte"],
    ]);
    const full = (await page()).doc;
    const hrefs = [...full.querySelectorAll(".side a")].map((a) => a.getAttribute("href")!.slice(1));
    expect(hrefs).toEqual(["fx-c1", "fx-s1", "fx-c2", "fx-s3", "fx-c3", "bibliografia"]);
    for (const id of hrefs) expect(full.getElementById(id), id).not.toBeNull();
    expect(full.querySelector(".fx-toc")).toBeNull();
  });

  it("links each note call to its note at the chapter's end and back", async () => {
    const { doc } = await page();
    const calls = [...doc.querySelectorAll("sup.fx-fn-call a")];
    expect(calls).toHaveLength(4);
    for (const call of calls) {
      const note = doc.getElementById(call.getAttribute("href")!.slice(1))!;
      expect(note.closest("ol.fx-notes")).not.toBeNull();
      const back = note.querySelector("a.fx-fn-back")!;
      expect(back.getAttribute("aria-label")).toBe("Torna al testo");
      expect(doc.getElementById(back.getAttribute("href")!.slice(1))).toBe(call.parentElement);
    }
  });

  it("embeds pictures, plays videos in a privacy-enhanced frame and ends with the colophon", async () => {
    const { doc } = await page();
    expect([...doc.querySelectorAll("figure img")].every((img) => img.getAttribute("src")!.startsWith("data:image/png;base64,"))).toBe(true);
    const frame = doc.querySelector(".fx-video iframe")!;
    expect(frame.getAttribute("src")).toBe("https://www.youtube-nocookie.com/embed/abcdefghijk");
    expect([frame.getAttribute("title"), frame.getAttribute("loading"), frame.hasAttribute("allowfullscreen")]).toEqual(["Video", "lazy", true]);
    expect(doc.querySelector("main > .colophon")?.textContent).toBe("Anna Neri · Università di Test · A.A. 2025/26");
    expect(doc.querySelector("main")?.className).toBe("fx-doc");
    expect(doc.querySelector("button.menu")?.textContent).toBe("☰ Indice");
  });

  it.each([
    ["it", "ltr"],
    ["ar", "rtl"],
  ])("sets the page's language %s and direction %s", async (lang, dir) => {
    const { doc } = await page({ languages: { primary: lang, secondary: [] } });
    expect([doc.documentElement.lang, doc.documentElement.dir]).toEqual([lang, dir]);
  });

  it("follows the reader's dark scheme on white paper, and the carried sheet colour otherwise", async () => {
    const white = (await page()).html;
    expect(white).toContain("@media (prefers-color-scheme: dark)");
    expect(white).toContain("--bg: #fdfcf8;");
    const sheet = (await page({}, { paperInExport: true, paperMode: "color", paperColor: "#202020" })).html;
    expect(sheet).not.toContain("prefers-color-scheme");
    expect(sheet).toMatch(/--bg: #202020;.*color-scheme: dark;/);
    expect(sheet).not.toContain("brightness(");
  });
});

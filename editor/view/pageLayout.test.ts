import { describe, expect, it } from "vitest";
import { testEnv } from "../../core/modelTestEnv";
import { newThesis } from "../../core/thesisDefaults";
import type { ThesisLayout } from "../../core/thesisTypes";
import { chapter, p, text } from "../testNodes";
import { chapterStartPage, pageBands, pageLook } from "./pageLayout";

const words = (n: number) => Array.from({ length: n }, () => "parola").join(" ");

function thesis(layout: Partial<ThesisLayout>) {
  const base = newThesis({ title: "Porti", author: "Anna" }, testEnv(0));
  return {
    ...base,
    layout: { ...base.layout, ...layout },
    // 330 words fill one page at 12 pt and 1.5 spacing; the title adds one word, so the first chapter takes two.
    chapters: [chapter("c1", "Intro", false, p(text(words(330)))), chapter("c2", "Metodo", true, p(text("breve")))],
  };
}

describe("the running header and footer of the editor page", () => {
  it.each<[string, Partial<ThesisLayout>, ReturnType<typeof pageBands>["header"], boolean]>([
    ["hidden on the first page", { hideOnChapterStart: true, headerLeft: "{titolo}" }, null, true],
    ["empty fields show nothing", { hideOnChapterStart: false, headerLeft: "", headerCenter: " ", headerRight: "" }, null, false],
    ["filled from the templates", { hideOnChapterStart: false, headerLeft: "{titolo}", headerCenter: "", headerRight: "{capitolo}" }, ["Porti", "", "1. Metodo"], false],
  ])("%s", (_case, layout, header, hidden) => {
    const made = thesis({ ...layout, footerCenter: "{pagina} – {autore}{pagine}" });
    const bands = pageBands(made, { title: "Metodo" }, "1", chapterStartPage(made, "c2"));
    expect(bands.header).toEqual(header);
    expect(bands.headerHidden).toBe(hidden);
    // The page is one after the earlier chapters' estimate; the total stays empty.
    expect(bands.footer[1]).toBe("3 – Anna");
  });

  it("names an unnumbered chapter by its title alone", () => {
    const made = thesis({ hideOnChapterStart: false, headerLeft: "{capitolo}" });
    const bands = pageBands(made, { title: "Intro" }, "", chapterStartPage(made, "c1"));
    expect(bands.header?.[0]).toBe("Intro");
  });
});

describe("the sheet", () => {
  it.each([
    ["A4", "it", 21, "ltr"],
    ["Letter", "ar", 21.59, "rtl"],
    ["B5", "he-IL", 17.6, "rtl"],
    ["A5", "fa", 14.8, "rtl"],
    ["nonsense", "en", 21, "ltr"],
  ])("paper %s in %s is %f cm wide, written %s", (paper, lang, width, dir) => {
    const look = pageLook(thesis({ paper: paper as ThesisLayout["paper"], marginTop: 2, marginOuter: 2.5, marginBottom: 3, marginInner: 3.5 }), lang);
    expect(look.widthCm).toBe(width);
    expect(look.dir).toBe(dir);
    // Top, right, bottom, left: the inner margin is the binding side on the left.
    expect(look.padding).toEqual([2, 2.5, 3, 3.5]);
  });
});

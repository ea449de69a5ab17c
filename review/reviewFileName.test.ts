import { describe, expect, it } from "vitest";
import { reviewFileName } from "./reviewFileName";

const thesis = (title: string, author: string) => ({ meta: { title, author } }) as Parameters<typeof reviewFileName>[0];

describe("reviewFileName", () => {
  it.each([
    ["Città lente", "Anna Rossi", "Metodo", "3", "Anna Rossi - Città lente - Capitolo 03 Metodo.docx"],
    ["Città lente", "", "Metodo", "3", "Città lente - Capitolo 03 Metodo.docx"],
    ["", "  ", "Introduzione", "", "Tesi - Introduzione.docx"],
    ["Città lente", "Anna Rossi", "Conclusioni", "12", "Anna Rossi - Città lente - Capitolo 12 Conclusioni.docx"],
    ['A/B: "c"?', "Rossi  \t Anna", "Uno|due<>tre", "1", "Rossi Anna - A-B- -c- - Capitolo 01 Uno-due-tre.docx"],
  ])("title %j, author %j, chapter %j number %j", (title, author, chapter, number, expected) => {
    expect(reviewFileName(thesis(title, author), { title: chapter }, number, "docx")).toBe(expected);
  });

  it("shortens the part before the extension to 180 characters in all", () => {
    const name = reviewFileName(thesis("T".repeat(300), "Anna"), { title: "Metodo" }, "3", "docx");
    expect(name).toHaveLength(180);
    expect(name.endsWith("TTT.docx")).toBe(true);
  });

  it("keeps a name of wide characters within what a Linux file system stores", () => {
    const name = reviewFileName(thesis("城市".repeat(100), "安娜"), { title: "方法" }, "3", "docx");
    expect(new TextEncoder().encode(name).length).toBeLessThanOrEqual(255);
    expect(name.endsWith("城.docx") || name.endsWith("市.docx")).toBe(true);
  });
});

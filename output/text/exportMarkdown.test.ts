import { describe, expect, it } from "vitest";
import type { EditorNode } from "../../core/thesisTypes";
import { chapter, figure, p, text } from "../../editor/testNodes";
import { exportInput, sampleThesis } from "../export/exportTestKit";
import { exportMarkdown } from "./exportMarkdown";

const written = (...args: Parameters<typeof sampleThesis>) => exportMarkdown(exportInput(sampleThesis(...args)));
const marked = (t: string, ...marks: Array<string | { type: string; attrs: Record<string, unknown> }>): EditorNode => ({
  type: "text",
  text: t,
  marks: marks.map((m) => (typeof m === "string" ? { type: m } : m)),
});

/** The Markdown of one paragraph in an otherwise empty thesis. */
async function paragraph(...content: EditorNode[]): Promise<string> {
  const out = await written({ subtitle: "", author: "", university: "", academicYear: "", dedication: "", acknowledgements: "" }, [chapter("c1", "C", false, p(...content))]);
  return out.split("# C\n\n")[1]!.trimEnd();
}

describe("exportMarkdown", () => {
  it("writes the front, the chapters with their note definitions, the bibliography and the closing thanks", async () => {
    const out = await written();
    expect(out.startsWith("# Città \\& \\<mobilità\\>\n\n*Uno studio*\n\nAnna Neri · Università di Test · A.A. 2025/26\n\n")).toBe(true);
    expect(out).toContain("> *A chi cammina,*\n> *ogni giorno.*\n>\n> *E a chi resta.*\n\n# 1. Introduzione\n\n## 1.1 Contesto \\& \\<storia\\>\n\n");
    expect(out).toContain("Un \\*asterisco\\* e \\[parentesi\\][^n1] e [^n2].");
    expect(out).toContain("[^n1]: Prima nota.\n[^n2]: V. Didud, *Se questa è una città*, Einaudi, Torino 1958, p. 12.\n\n# 2. Metodo");
    expect(out).toContain("# Bibliografia\n\n- Didud, Vezav, *Se questa è una città*, 2ª ed., Einaudi, Torino 1958.\n- Rossi");
    expect(out.endsWith("# Ringraziamenti\n\nGrazie a tutti.\n")).toBe(true);
    expect(out).not.toMatch(/\n{3}/);
  });

  it("puts opening thanks under the title block", async () => {
    const out = await written({ acknowledgementsPosition: "start" });
    expect(out).toContain("> *E a chi resta.*\n\n## Ringraziamenti\n\nGrazie a tutti.\n\n# 1. Introduzione");
    expect(out).not.toMatch(/^# Ringraziamenti/m);
  });

  it("writes lists, quotes, rules, references, anchors, attached pages and videos", async () => {
    const out = await written();
    expect(out).toContain("- uno\n   3. tre\n   4. quattro\n- due\n\n> citato\n>\n> ancora\n\n---\n\n");
    expect(out).toContain("Vedi Fig. 1.1 e \\[rimando non valido\\].<a id=\"a1\"></a>\n\n[▶ Video](https://www.youtube.com/watch?v=abcdefghijk)");
    expect(out).toContain("*\\[Documento originale allegato e non modificato · «verbale.pdf» · pagina 1 di 2 · SHA-256 0123456789abcdef\\]*");
  });

  it("shows a web picture as an image before its caption, and an embedded one by its caption only", async () => {
    const out = await written({}, [
      chapter("c1", "C", true, figure("f1", "Vista (da) [sopra]", { src: "https://example.org/a b(1).png" }), figure("f2", "Dati", { imageId: "img1" })),
    ]);
    expect(out).toContain("![Vista (da) \\[sopra\\]](https://example.org/a%20b%281%29.png)\n\n*Fig. 1.1 — Vista (da) \\[sopra\\]*\n\n*Fig. 1.2 — Dati (Ada, CC BY)*");
    expect(out).not.toContain("data:");
  });

  it.each<[string, EditorNode[], string]>([
    ["typed markup characters", [text("2*3 = a_b `c` [d] \\e <b>&amp; | ~x~ ^y^ $z$")], "2\\*3 = a\\_b \\`c\\` \\[d\\] \\\\e \\<b\\>\\&amp; \\| \\~x\\~ \\^y\\^ \\$z\\$"],
    ["a heading marker at the start, and a closing one", [text("# non è un titolo #")], "\\# non è un titolo \\#"],
    ["an exclamation before a link", [text("Vedi!"), marked("qui", { type: "link", attrs: { href: "https://e.org/" } }), text(" Sì!")], "Vedi\\![qui](https://e.org/) Sì\\!"],
    ["a list number at the start", [text("1990. Un anno")], "1990\\. Un anno"],
    ["a list marker after a hard break", [text("a"), { type: "hardBreak" }, text("- b"), { type: "hardBreak" }, text("    + c")], "a  \n\\- b  \n\\+ c"],
    ["bold then italic", [marked("x", "bold", "italic")], "***x***"],
    ["the first mark innermost", [marked("x", "strike", "bold"), text(" "), marked("y", "bold", "strike")], "**~~x~~** ~~**y**~~"],
    ["blanks kept outside the markers", [text("a"), marked(" x ", "italic"), text("y")], "a *x* y"],
    ["underline as plain text", [marked("u", "underline")], "u"],
    ["a link, its closing parenthesis encoded", [marked("t", { type: "link", attrs: { href: "https://example.org/a_(b)" } })], "[t](https://example.org/a_%28b%29)"],
    ["a script address as its text", [marked("t", { type: "link", attrs: { href: "javascript:alert(1)" } })], "t"],
  ])("escapes and marks %s", async (_, content, expected) => {
    expect(await paragraph(...content)).toBe(expected);
  });
});

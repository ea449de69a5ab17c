import { describe, expect, it } from "vitest";
import { chapter, p, text } from "../../editor/testNodes";
import { exportInput, sampleThesis } from "../export/exportTestKit";
import { exportText } from "./exportText";

const written = (...args: Parameters<typeof sampleThesis>) => exportText(exportInput(sampleThesis(...args)));

describe("exportText", () => {
  it("writes the title block, then each chapter under an underlined upper-case heading with its notes after it", async () => {
    const out = await written();
    expect(out.startsWith("CITTÀ & <MOBILITÀ>\nUno studio\n\nAnna Neri – Università di Test – 2025/26\n\nA chi cammina,\nogni giorno.\n\nE a chi resta.\n")).toBe(true);
    // The dedication's empty line and the chapter's two would make four breaks: three stay.
    expect(out).toContain("E a chi resta.\n\n\n1. INTRODUZIONE\n===============\n\n\n1.1 Contesto & <storia>\nUn *asterisco* e [parentesi][1] e [2].\n");
    expect(out).toContain("\n----\n[1] Prima nota.\n[2] V. Didud, Se questa è una città, Einaudi, Torino 1958, p. 12.\n");
    expect(out).toContain("\nCONCLUSIONI\n===========\n\nFine.\n");
    expect(out).not.toMatch(/\n{4}/);
    expect(out.endsWith("Grazie a tutti.\n")).toBe(true);
  });

  it("writes ordered items with bullets like the others, nested items after their first block", async () => {
    expect(await written()).toContain("parola e un sito\n• uno\n• tre\n• quattro\n• due\ncitato\nancora\n");
  });

  it("writes figures, attached pages and videos as bracketed notices, and a broken reference as nothing", async () => {
    const out = await written();
    expect(out).toContain("[Fig. 1.1 — Una piazza (Ada, CC BY)]\n");
    expect(out).toContain("[Documento originale allegato e non modificato · «verbale.pdf» · pagina 1 di 2 · SHA-256 0123456789abcdef]\n");
    expect(out).toContain("Vedi Fig. 1.1 e .\nVideo: https://www.youtube.com/watch?v=abcdefghijk\n");
  });

  it.each(["start", "end"] as const)("puts the acknowledgements last with position %s", async (position) => {
    const out = await written({ acknowledgementsPosition: position });
    expect(out.indexOf("RINGRAZIAMENTI")).toBeGreaterThan(out.indexOf("BIBLIOGRAFIA"));
    expect(out.match(/RINGRAZIAMENTI/g)).toHaveLength(1);
  });

  it("caps the heading's rule at 60 and leaves out what the thesis does not have", async () => {
    const long = "Un titolo molto lungo ".repeat(5).trim();
    const out = await written({ title: "", subtitle: "", dedication: " ", acknowledgements: "", author: "", university: "" }, [chapter("c1", long, true, p(text("x")))]);
    expect(out).toBe(`TESI\n\n2025/26\n\n\n1. ${long.toUpperCase()}\n${"=".repeat(60)}\n\nx\n`);
  });
});

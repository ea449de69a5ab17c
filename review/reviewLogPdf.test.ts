import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { PDFDocument } from "pdf-lib";
import { newThesis } from "../core/thesisDefaults";
import { testEnv } from "../core/modelTestEnv";
import type { ReviewLogEntry, Thesis } from "../core/thesisTypes";
import { exportReviewLogPdf } from "./reviewLogPdf";

const dir = mkdtempSync(join(tmpdir(), "review-log-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

const formatTime = (at: number) => `T${at}`;

function thesisWith(log: ReviewLogEntry[], title = "Città lente", author = "Anna Rossi"): Thesis {
  return { ...newThesis({ title, author }, testEnv()), reviewLog: log };
}

/** The PDF's text as a reader extracts it, one line per line. */
function pdfLines(bytes: Uint8Array): string[] {
  const file = join(dir, `log-${Math.random().toString(36).slice(2)}.pdf`);
  writeFileSync(file, bytes);
  execFileSync("qpdf", ["--check", file]);
  return execFileSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" })
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "" && line !== "\f");
}

describe("exportReviewLogPdf", () => {
  it("writes the heading, the entries oldest first and the closing note", async () => {
    const bytes = await exportReviewLogPdf(
      thesisWith([
        { at: 1, kind: "enabled", detail: "" },
        { at: 2, kind: "sent", detail: "Introduzione; Metodo" },
        { at: 3, kind: "approved", detail: "Metodo — Prof. Bianchi" },
      ]),
      { now: 99, formatTime },
    );
    expect(pdfLines(bytes)).toEqual([
      "Registro della revisione",
      "Città lente — Anna Rossi",
      "Generato il T99",
      "T1 · Revisione attivata",
      "T2 · Capitoli inviati al relatore: Introduzione; Metodo",
      "T3 · Capitolo approvato: Metodo — Prof. Bianchi",
      "Documento generato da Folium. Il registro è una traccia non modificabile delle attività di revisione.",
    ].map((line) => expect.stringMatching(new RegExp(`^${line.replace(/[.*+?^${}()|[\]\\]/g, "\\$&").replace(/ /g, "\\s+")}$`))));
    const doc = await PDFDocument.load(bytes);
    expect(doc.getPage(0).getSize()).toEqual({ width: 595.28, height: 841.89 });
  });

  it("says when nothing was logged and names an untitled thesis «Tesi»", async () => {
    const lines = pdfLines(await exportReviewLogPdf(thesisWith([], "", ""), { now: 5, formatTime }));
    expect(lines.slice(0, 4)).toEqual(["Registro della revisione", "Tesi", "Generato il T5", "Nessun evento registrato."]);
  });

  it("wraps long details, turns pages when full and prints letters the standard fonts lack as «?»", async () => {
    const long = Array.from({ length: 60 }, (_, i) => `parola${i}`).join(" ");
    const log = Array.from({ length: 70 }, (_, i) => ({ at: i, kind: "edited-unreviewed", detail: i === 0 ? long : `城市 ${i}` }));
    const bytes = await exportReviewLogPdf(thesisWith(log), { now: 1, formatTime });
    expect((await PDFDocument.load(bytes)).getPageCount()).toBe(2);
    const lines = pdfLines(bytes);
    expect(lines.some((line) => line.startsWith("parola") && line.endsWith("parola59"))).toBe(true);
    expect(lines).toContainEqual(expect.stringMatching(/^T69\s+·\s+Modifica con revisione disattivata:\s+\?\? 69$/));
  });
});

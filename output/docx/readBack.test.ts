// The exported file read back by an independent reader of the format: what a
// word processor finds in it, not what the writer meant to put there.
import mammoth from "mammoth";
import { describe, expect, it } from "vitest";
import { exportInput, sampleThesis } from "./docxTestKit";
import { exportDocx } from "./exportDocx";

async function readBack(meta: Parameters<typeof sampleThesis>[0] = {}) {
  const bytes = await exportDocx(exportInput(sampleThesis(meta)), { rasterise: async () => null });
  const { value, messages } = await mammoth.convertToHtml({ buffer: Buffer.from(bytes) });
  return { html: new DOMParser().parseFromString(value, "text/html"), messages };
}

describe("the exported file read back", () => {
  it("has the headings in order with their levels", async () => {
    const { html } = await readBack();
    const headings = [...html.querySelectorAll("h1, h2, h3")].map((h) => `${h.tagName} ${h.textContent}`);
    expect(headings).toEqual([
      "H1 1. Introduzione",
      "H2 1.1  Domanda di ricerca",
      "H1 2. Metodo",
      "H2 2.1  Raccolta dei dati",
      "H3 2.1.1  Campione",
      "H1 Conclusioni",
      "H1 Collegamenti",
      "H1 Ringraziamenti",
    ]);
  });

  it("attaches each footnote to its call", async () => {
    const { html } = await readBack();
    const calls = [...html.querySelectorAll('a[id^="footnote-ref-"]')];
    expect(calls).toHaveLength(3);
    const texts = calls.map((call) => {
      const note = html.getElementById(call.getAttribute("href")!.slice(1))!;
      // The call stands right after the text it annotates.
      const before = call.closest("p")!.textContent!.split(call.textContent!)[0]!;
      return [before.trim().split(" ").pop(), note.textContent!.replace("↑", "").trim()];
    });
    expect(texts).toEqual([
      ["dell'introduzione", "Nota della introduzione"],
      ["svolte", "Nota del metodo"],
      ["lavoro", "Nota finale"],
    ]);
  });

  it("points every internal link at a bookmark that exists, and shows the pictures", async () => {
    const { html } = await readBack({ acknowledgementsPosition: "start" });
    const internal = [...html.querySelectorAll('a[href^="#"]')].map((a) => a.getAttribute("href")!.slice(1)).filter((id) => !id.startsWith("footnote"));
    expect(internal.length).toBeGreaterThan(0);
    for (const id of internal) expect(html.getElementById(id), id).not.toBeNull();
    // The contents list every heading as a link, the opening acknowledgements first.
    expect(internal.filter((id) => id.startsWith("_Toc"))).toHaveLength(8);
    // The figure and the QR code of the appendix.
    const images = [...html.querySelectorAll("img")];
    expect(images).toHaveLength(2);
    for (const img of images) expect(img.getAttribute("src")).toMatch(/^data:image\/png;base64,/);
    expect(html.querySelector('a[href="https://example.org/studio"]')?.textContent).toBe("il sito");
  });
});

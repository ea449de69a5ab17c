import { describe, expect, it, vi } from "vitest";
import { pdfAFirstRoute, pdfAFromChosenFile, type PdfARouteDeps } from "./pdfaRoute";

const A4 = { widthPt: 595.28, heightPt: 841.89 };
const pdfBytes = new TextEncoder().encode("%PDF-1.7 x");

function deps(over: Partial<PdfARouteDeps> = {}): PdfARouteDeps {
  return {
    desktop: true,
    printToPdf: vi.fn(async () => btoa("%PDF-1.7 printed")),
    openPdf: vi.fn(async () => ({ name: "t.pdf", path: "/t.pdf", bytes: pdfBytes })),
    save: vi.fn(async () => "/out.pdf"),
    convert: vi.fn(async (b: Uint8Array) => b),
    ...over,
  };
}

describe("PDF/A routes", () => {
  it("prints, converts and saves under the PDF/A name when the host prints to PDF", async () => {
    const d = deps();
    expect(await pdfAFirstRoute(d, "Titolo.pdf", A4)).toBe("saved");
    expect(d.printToPdf).toHaveBeenCalledWith(595.28, 841.89);
    expect(new TextDecoder().decode((d.convert as ReturnType<typeof vi.fn>).mock.calls[0]![0] as Uint8Array)).toBe("%PDF-1.7 printed");
    expect(d.save).toHaveBeenCalledWith("Titolo (PDF-A).pdf", expect.any(Uint8Array));
  });

  it.each([
    ["outside the desktop app", deps({ desktop: false }), "twoStep"],
    ["when the host cannot print here", deps({ printToPdf: vi.fn(async () => Promise.reject(new Error("unsupported"))) }), "twoStep"],
    ["when printing timed out", deps({ printToPdf: vi.fn(async () => Promise.reject(new Error("print timeout"))) }), "twoStep"],
    ["when the save dialog is cancelled", deps({ save: vi.fn(async () => null) }), "cancelled"],
  ] as const)("takes the right turn %s", async (_, d, outcome) => {
    expect(await pdfAFirstRoute(d, "T.pdf", A4)).toBe(outcome);
  });

  it("passes any other host error on, to be shown", async () => {
    await expect(pdfAFirstRoute(deps({ printToPdf: vi.fn(async () => Promise.reject(new Error("disk full"))) }), "T.pdf", A4)).rejects.toThrow("disk full");
  });

  it("converts a chosen PDF and refuses a file that is not one", async () => {
    expect(await pdfAFromChosenFile(deps(), "T.pdf")).toBe("saved");
    expect(await pdfAFromChosenFile(deps({ openPdf: vi.fn(async () => null) }), "T.pdf")).toBe("cancelled");
    const notPdf = deps({ openPdf: vi.fn(async () => ({ name: "x.pdf", path: null, bytes: new TextEncoder().encode("PK\u0003\u0004") })) });
    await expect(pdfAFromChosenFile(notPdf, "T.pdf")).rejects.toThrow("Il file non è un PDF leggibile");
    expect(notPdf.convert).not.toHaveBeenCalled();
  });
});

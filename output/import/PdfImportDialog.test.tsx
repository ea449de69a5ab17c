import { act } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { storeKit } from "../../core/storeTestKit";
import { useViewHost } from "../../core/viewTestKit";
import { enc } from "./importTestKit";
import { PdfImportDialog } from "./PdfImportDialog";
import type { PdfFile } from "./pdfReader";
import { fakePdf } from "./pdfTestKit";

const kit = storeKit();
const view = useViewHost(kit.store);
const FILE = { name: "Modulo firmato.pdf", bytes: enc("%PDF-1.7") };
const TEXT = ["Questa pagina contiene abbastanza testo da essere letta come testo vero."];

beforeAll(() => {
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});

async function show(open: () => Promise<PdfFile>) {
  kit.store.getState().load(kit.sample(), null);
  kit.store.getState().openDialog("pdfImport");
  const target = { editor: () => null, flush: vi.fn() };
  await act(async () => view.render(<PdfImportDialog file={FILE} target={target} openFile={open} />));
  return target;
}

const host = () => view.host();
const radio = (label: string) =>
  [...host().querySelectorAll("label")].find((l) => l.textContent?.trim().startsWith(label))!.querySelector("input")!;
const importButton = () => host().querySelector<HTMLButtonElement>("button[type=submit]")!;
const alertText = () => host().querySelector("[role=alert]")?.textContent ?? null;

function setNumber(label: string, value: number) {
  const input = host().querySelector<HTMLInputElement>(`input[aria-label="${label}"]`)!;
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, String(value));
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

async function submit() {
  await act(async () => importButton().click());
}

describe("the PDF import dialog", () => {
  it("shows the file, attaches the chosen pages locked by default, and closes with the toast", async () => {
    const pdf = fakePdf(Array.from({ length: 10 }, () => TEXT));
    const target = await show(async () => pdf);
    expect(host().textContent).toContain("Modulo firmato.pdf");
    expect(host().textContent).toContain("10 pagine");
    expect(host().textContent).toContain("Documento originale allegato e non modificato · «Modulo firmato.pdf» · pagina 1 di 10");
    expect(host().querySelector(".pdf-import-file img")?.getAttribute("src")).toBe("data:image/jpeg;base64,cGFnZQ1");
    expect([radio("Allegato originale").checked, radio("Testo integrato").disabled]).toEqual([true, false]);
    act(() => radio("Solo alcune").click());
    setNumber("Dalla pagina", 3);
    setNumber("Alla pagina", 5);
    act(() => radio("In un nuovo capitolo").click());
    await submit();
    const { project, toast, dialog } = kit.store.getState();
    expect(target.flush).toHaveBeenCalled();
    expect(project!.attachments[0]!.pageImages.filter(Boolean)).toHaveLength(3);
    expect(project!.chapters.map((c) => c.title)).toContain("Modulo firmato");
    expect(toast?.text).toBe("3 pagine di «Modulo firmato.pdf» allegate, non modificabili");
    expect(dialog).toBeNull();
  });

  it("offers only the attachment for a scan", async () => {
    await show(async () => fakePdf([[], [], [], []]));
    expect(radio("Testo integrato").disabled).toBe(true);
    expect(host().textContent).toContain("Questo PDF non contiene testo (è una scansione): si può solo allegare.");
    expect(importButton().disabled).toBe(false);
  });

  it("shows why a file cannot be read and offers no import", async () => {
    await show(async () => Promise.reject(new Error("Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova")));
    expect(alertText()).toBe("Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova");
    expect(importButton().disabled).toBe(true);
  });

  it("keeps an import error in the dialog, adds nothing and lets the student try again", async () => {
    // Text on the first pages, none on the last one chosen.
    await show(async () => fakePdf([TEXT, TEXT, TEXT, []]));
    const before = kit.store.getState().project;
    act(() => radio("Testo integrato").click());
    act(() => radio("Solo alcune").click());
    setNumber("Dalla pagina", 4);
    setNumber("Alla pagina", 4);
    await submit();
    expect(alertText()).toBe("In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.");
    expect(kit.store.getState().project).toBe(before);
    expect(kit.store.getState().dialog).toBe("pdfImport");
    expect(importButton().disabled).toBe(false);
    expect(importButton().textContent).toBe("Importa");
  });
});

import { act } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { useViewHost } from "../core/viewTestKit";
import type { ExportInput } from "../output/export/fileFormats";
import { FinalDialog } from "./FinalDialog";
import { freezeThesis } from "./freeze";
import { FrozenBanner } from "./FrozenBanner";
import { reviewKit } from "./reviewTestKit";
import { UnfreezeDialog } from "./UnfreezeDialog";

const kit = reviewKit();
const { store } = kit;
const first = kit.thesis();
const view = useViewHost(store);

beforeAll(() => {
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});

const all = <T extends Element>(selector: string) => Array.from(view.host().querySelectorAll<T>(selector));
const button = (text: string) => all<HTMLButtonElement>("button").find((b) => b.textContent === text);
const field = (label: string) => all<HTMLLabelElement>("label").find((l) => l.firstChild?.textContent === label)?.querySelector("input");
const box = (label: string) => all<HTMLLabelElement>("label").find((l) => l.textContent === label)!.querySelector("input")!;
const text = () => view.host().textContent ?? "";
const flush = () => act(async () => void (await new Promise((done) => setTimeout(done, 20))));

function type(input: HTMLInputElement, value: string): void {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

async function open(saves: boolean[] = []) {
  store.getState().load(first, "/tesi.folium");
  const write = vi.fn(async (_input: ExportInput) => new Uint8Array([1]));
  const files = { saveFile: vi.fn(async () => "/tipografia.docx"), writeFilesToFolder: vi.fn(async () => "/cartella") };
  const freeze = (code: string) =>
    freezeThesis({ store, now: () => 5000, flushEditor: () => undefined, saveThesis: async () => saves.shift() ?? true, randomBytes: (n) => new Uint8Array(n) }, code);
  act(() => view.render(<FinalDialog freeze={freeze} files={files} exporters={{ docx: async () => write }} />));
  await flush();
  return { write, files };
}

async function toStepTwo() {
  act(() => box("Ho riletto la tesi e i controlli: voglio preparare la versione definitiva.").click());
  act(() => button("Avanti")!.click());
}

describe("the final-version dialog", () => {
  it("lists the checks and goes on only once the thesis was reread", async () => {
    await open();
    expect(all(".final-checks li")).toHaveLength(5);
    expect(text()).toMatch(/Ci sono \d+ punti da controllare|C’è un punto da controllare/);
    expect(button("Avanti")!.disabled).toBe(true);
    await toStepTwo();
    expect(text()).toContain("La tesi verrà salvata e congelata.");
  });

  it("names the chapters the supervisor has not approved and opens the review from there", async () => {
    await open();
    await act(async () => {
      await kit.review.sendChapters(["cA"]);
      await kit.review.setReviewRequired(true);
    });
    await flush();
    expect(all(".final-review-problems li").map((li) => li.textContent)).toEqual(["A — non approvato", "B — non approvato", "C — non approvato"]);
    act(() => button("Apri la Revisione")!.click());
    expect(store.getState().dialog).toBe("review");
  });

  it.each([
    ["codes that differ", "rosa", "rose", true, true],
    ["a leading space in one field only", " rosa", "rosa", true, true],
    ["three characters", "ros", "ros", true, false],
    ["the box not ticked", "rosa", "rosa", false, false],
    ["four characters, repeated, box ticked", "rosa", "rosa", true, false],
  ])("with %s", async (name, code, repeated, tick, mismatch) => {
    await open();
    await toStepTwo();
    type(field("Codice di sblocco (almeno 4 caratteri)")!, code);
    type(field("Ripeti il codice")!, repeated);
    if (tick) act(() => box("Confermo: questa è la versione definitiva per la tipografia.").click());
    expect(button("Salva e congela")!.disabled).toBe(name !== "four characters, repeated, box ticked");
    expect(text().includes("I due codici non coincidono.")).toBe(mismatch);
  });

  it("freezes, then saves a Word copy recorded as a final export", async () => {
    const h = await open();
    await toStepTwo();
    type(field("Codice di sblocco (almeno 4 caratteri)")!, "rosa");
    type(field("Ripeti il codice")!, "rosa");
    act(() => box("Confermo: questa è la versione definitiva per la tipografia.").click());
    act(() => button("Salva e congela")!.click());
    await flush();
    expect(store.getState().project!.frozen?.at).toBe(5000);
    expect(text()).toMatch(/Tesi congelata il .+\./);
    act(() => button("Salva anche in Word")!.click());
    await flush();
    expect(h.write).toHaveBeenCalledTimes(1);
    expect(h.files.saveFile).toHaveBeenCalledWith(expect.objectContaining({ filters: [{ name: "Word", extensions: ["docx"] }] }));
    expect(store.getState().project!.stats.exports.map((e) => [e.format, e.final])).toEqual([
      ["tipografia", true],
      ["tipografia-docx", true],
    ]);
    expect(store.getState().toast?.text).toBe("Copia Word della versione definitiva salvata");
  });

  it("stays on the code step, unfrozen, when the save is cancelled", async () => {
    await open([false]);
    await toStepTwo();
    type(field("Codice di sblocco (almeno 4 caratteri)")!, "rosa");
    type(field("Ripeti il codice")!, "rosa");
    act(() => box("Confermo: questa è la versione definitiva per la tipografia.").click());
    act(() => button("Salva e congela")!.click());
    await flush();
    expect(store.getState().project!.frozen).toBeNull();
    expect(button("Salva e congela")).toBeDefined();
  });
});

describe("a frozen thesis", () => {
  it("shows the banner, and unfreezes only with the right code and the box ticked", async () => {
    store.getState().load(first, "/tesi.folium");
    await freezeThesis({ store, now: () => 5000, flushEditor: () => undefined, saveThesis: async () => true }, "rosa");
    act(() => view.render(<FrozenBanner />));
    expect(view.host().querySelector(".frozen-banner")!.textContent).toMatch(/^Tesi congelata per la tipografia il .+: sola lettura\.Scongela…$/);
    act(() => button("Scongela…")!.click());
    expect(store.getState().dialog).toBe("unfreeze");
    act(() => view.render(<UnfreezeDialog />));
    type(field("Codice di sblocco")!, "rose");
    expect(button("Scongela")!.disabled).toBe(true);
    act(() => box("Sono autorizzato a modificare la versione definitiva.").click());
    act(() => button("Scongela")!.click());
    await flush();
    expect(text()).toContain("Codice non corretto.");
    type(field("Codice di sblocco")!, "rosa");
    expect(text()).not.toContain("Codice non corretto.");
    act(() => button("Scongela")!.click());
    await flush();
    expect(store.getState().project!.frozen).toBeNull();
    expect(store.getState().dialog).toBeNull();
  });
});

import { act } from "react";
import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { testEnv } from "../../core/modelTestEnv";
import { newThesis } from "../../core/thesisDefaults";
import { useThesis } from "../../core/useThesis";
import { useViewHost } from "../../core/viewTestKit";
import { viewTestStore } from "../view/viewTestStore";
import { ThesisSettingsDialog } from "./ThesisSettingsDialog";

const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

// The shell hands the dialog its bibliography, protection and app tabs; their own tests cover them.
const HOSTED = { bibliography: () => <p>bibliografia</p>, protection: () => <p>protezione</p>, app: () => <p>app</p> };

function DialogHost() {
  const open = useThesis((s) => s.dialog === "thesisSettings");
  return open ? <ThesisSettingsDialog hosted={HOSTED} /> : null;
}

beforeAll(() => {
  // jsdom has no modal dialogs; the view only needs the call to open one.
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});

beforeEach(() => localStorage.clear());

function openOn(tab: string, meta: Parameters<typeof newThesis>[0] = {}): void {
  act(() => thesisStore.getState().load(newThesis({ title: "Porti", author: "Anna Neri", ...meta }, testEnv()), null));
  act(() => view.render(<DialogHost />));
  act(() => thesisStore.getState().openDialog("thesisSettings", { tab }));
}

function type(field: HTMLInputElement | HTMLTextAreaElement | HTMLSelectElement, value: string): void {
  const proto = Object.getPrototypeOf(field) as object;
  act(() => {
    Object.getOwnPropertyDescriptor(proto, "value")!.set!.call(field, value);
    field.dispatchEvent(new Event(field instanceof HTMLSelectElement ? "change" : "input", { bubbles: true }));
  });
}

const all = <T extends Element>(selector: string) => Array.from(view.host().querySelectorAll<T>(selector));
const field = <T extends HTMLElement>(label: string) =>
  all<HTMLLabelElement>("label").find((l) => l.firstChild?.textContent === label)!.querySelector<T>("input, select, textarea")!;
const button = (text: string) => all<HTMLButtonElement>("button").find((b) => b.textContent === text || b.getAttribute("aria-label") === text)!;
const radio = (label: string) =>
  all<HTMLLabelElement>("label").find((l) => l.textContent === label && l.firstElementChild?.matches('[type="radio"]'))!.querySelector("input")!;
const project = () => thesisStore.getState().project!;

describe("the thesis settings dialog", () => {
  it("shows its tabs in order, follows the chosen one and closes with «Fatto»", () => {
    openOn("unknown");
    expect(all('[role="tab"]').map((b) => b.textContent)).toEqual([
      "Dati e frontespizio",
      "Font e pagina",
      "Intestazioni",
      "Bibliografia",
      "Dedica e ringraziamenti",
      "Obiettivi",
      "Protezione",
      "App",
    ]);
    expect(view.host().querySelector('[aria-selected="true"]')!.textContent).toBe("Dati e frontespizio");
    act(() => button("Obiettivi").click());
    expect(thesisStore.getState().settingsTab).toBe("goals");
    expect(field("Obiettivo di parole")).toBeTruthy();
    act(() => button("Fatto").click());
    expect(thesisStore.getState().dialog).toBeNull();
  });

  it("writes every field into the thesis at once", () => {
    openOn("data");
    type(field("Sottotitolo"), "Rotte e merci");
    type(field("Tipo di tesi"), "Tesi di dottorato");
    expect(project().meta).toMatchObject({ subtitle: "Rotte e merci", thesisType: "Tesi di dottorato" });

    act(() => button("Font e pagina").click());
    type(field("Corpo del testo (pt)"), "10.5");
    type(field("Margine superiore (cm)"), "3.2");
    type(field("Margine esterno (cm)"), "0.5");
    expect(project().meta.fontSize).toBe(10.5);
    expect(project().layout).toMatchObject({ marginTop: 3.2, marginOuter: 2.5 });
    expect(field<HTMLSelectElement>("Corpo del testo (pt)").selectedOptions[0]!.textContent).toBe("10,5 pt");
    expect(view.host().textContent).toContain("una pagina contiene circa 431 parole");

    act(() => button("Obiettivi").click());
    type(field("Data di consegna"), "2026-07-15");
    expect(project().meta.deadline).toBe("2026-07-15");
  });

  it("keeps a stored kind written in another language among the choices", () => {
    openOn("data", { thesisType: "Master’s thesis" });
    const kinds = field<HTMLSelectElement>("Tipo di tesi");
    expect(kinds.value).toBe("Master’s thesis");
    expect(kinds.options).toHaveLength(7);
  });

  it("tags the shipped fonts and explains a system font", () => {
    openOn("page");
    const cards = all<HTMLButtonElement>('[role="radio"]');
    expect(cards.find((c) => c.textContent!.startsWith("AaLora"))!.textContent).toBe("AaLoraincluso");
    expect(cards.find((c) => c.textContent!.startsWith("AaArial"))!.textContent).toBe("AaArial");
    expect(view.host().textContent).toContain("Times New Roman è un font di sistema");
    act(() => cards.find((c) => c.textContent!.startsWith("AaLora"))!.click());
    expect(project().meta.font).toBe("lora");
    expect(view.host().textContent).not.toContain("è un font di sistema");
  });

  it("sets the sheet colour from a preset and remembers it", () => {
    openOn("page");
    act(() => radio("Colore libero").click());
    act(() => button("Foglio scuro").click());
    expect(project().layout).toMatchObject({ paperMode: "color", paperColor: "#1E2128" });
    expect(view.host().textContent).toContain("Foglio scuro: il testo diventa chiaro per restare leggibile.");
    expect(localStorage.getItem("folium.recentPaperColors")).toBe('["#1E2128"]');

    act(() => radio("Temperatura").click());
    const slider = view.host().querySelector<HTMLInputElement>('input[type="range"]')!;
    type(slider, "3000");
    expect(project().layout.paperTemperature).toBe(3000);
    expect(view.host().querySelector("output")!.textContent).toBe("3000 K · molto calda");
    act(() => {
      slider.dispatchEvent(new MouseEvent("dblclick", { bubbles: true }));
    });
    expect(project().layout.paperTemperature).toBe(6500);
  });

  it("puts a placeholder into the field focused last, at first the left header", () => {
    openOn("headers");
    act(() => button("Anno accademico").click());
    expect(project().layout.headerLeft).toBe("{titolo} {anno}");

    const center = view.host().querySelector<HTMLInputElement>('[data-field="footerRight"]')!;
    act(() => center.focus());
    act(() => button("Totale pagine").click());
    expect(project().layout.footerRight).toBe("{pagine}");

    const preview = all(".page-preview span").map((s) => s.textContent);
    expect(preview).toEqual(["Porti 2025/26", "", "2. Stato dell’arte", "", "14", "96"]);
  });
});

import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { doc } from "../../core/storeTestKit";
import { testEnv } from "../../core/modelTestEnv";
import { newThesis } from "../../core/thesisDefaults";
import type { Chapter } from "../../core/thesisTypes";
import { useViewHost } from "../../core/viewTestKit";
import { viewTestStore } from "../view/viewTestStore";
import { ChapterList } from "./ChapterList";

const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

afterEach(() => {
  vi.restoreAllMocks();
});

const ch = (id: string, title: string, numbered: boolean, text = ""): Chapter => ({ id, title, numbered, content: doc(text) });

function open(chapters: Chapter[]): void {
  const thesis = newThesis({ title: "Tesi" }, testEnv());
  act(() => thesisStore.getState().load({ ...thesis, chapters }, null));
  act(() => view.render(<ChapterList />));
}

const rows = () => Array.from(view.host().querySelectorAll<HTMLLIElement>(".chapter-row"));
const shown = () => rows().map((r) => `${r.querySelector(".chapter-number")!.textContent} ${r.querySelector(".chapter-name")!.textContent}`);
const button = (row: HTMLElement, label: string) => row.querySelector<HTMLButtonElement>(`button[aria-label="${label}"]`)!;

const four = () => [
  ch("a", "Introduzione", false),
  ch("b", "Capitolo primo – Teoria", true, "Una frase di prova."),
  ch("c", "Capitolo secondo – Metodo", true),
  ch("d", "Conclusioni", false),
];

describe("the chapter rows", () => {
  it("show numbers, dashes with their hovers, titles and sizes", () => {
    open([...four(), ch("e", "  ", true)]);
    expect(shown()).toEqual([
      "– Introduzione",
      "1 Capitolo primo – Teoria",
      "2 Capitolo secondo – Metodo",
      "– Conclusioni",
      "3 Senza titolo",
    ]);
    expect(rows().map((r) => r.querySelector(".chapter-number")!.getAttribute("title"))).toEqual([
      "Non numerato",
      "Capitolo 1",
      "Capitolo 2",
      "Non numerato",
      "Capitolo 3",
    ]);
    const size = rows()[1]!.querySelector(".chapter-size")!;
    expect(size.textContent).toBe("~1 pag. · 7 parole");
    expect(size.getAttribute("title")).toBe("Pagine stimate: il numero esatto compare dopo l’anteprima PDF");
  });

  it("show measured pages without the tilde while the words still match", () => {
    open(four());
    act(() => thesisStore.getState().setMeasuredPages({ b: { words: 7, pages: 3 }, c: { words: 99, pages: 7 } }));
    const sizes = rows().map((r) => r.querySelector(".chapter-size")!);
    expect(sizes[1]!.textContent).toBe("3 pagg. · 7 parole");
    expect(sizes[1]!.getAttribute("title")).toBe("Pagine misurate nell’anteprima di stampa");
    expect(sizes[2]!.textContent).toBe("~1 pag. · 3 parole");
  });

  it("disable moving past either end", () => {
    open(four());
    const [first, , , last] = rows();
    expect([button(first!, "Sposta su").disabled, button(first!, "Sposta giù").disabled]).toEqual([true, false]);
    expect([button(last!, "Sposta su").disabled, button(last!, "Sposta giù").disabled]).toEqual([false, true]);
  });

  it("open a chapter on click and add the new one after it", () => {
    open(four());
    act(() => rows()[1]!.querySelector<HTMLElement>(".chapter-number")!.click());
    expect(thesisStore.getState().currentChapterId).toBe("b");
    act(() => button(rows()[1]!, "Sposta giù").click());
    expect(thesisStore.getState().currentChapterId).toBe("b");
    act(() => button(rows()[2]!, "Sposta su").click());
    act(() => rows()[2]!.querySelector<HTMLButtonElement>(".chapter-open")!.click());
    expect(thesisStore.getState().currentChapterId).toBe("c");
    const add = view.host().querySelector<HTMLButtonElement>(".chapter-add")!;
    expect(add.textContent).toBe("Aggiungi capitolo dopo quello aperto");
    act(() => add.click());
    expect(shown()).toEqual(["– Introduzione", "1 Capitolo primo – Teoria", "2 Capitolo secondo – Metodo", "3 Nuovo capitolo", "– Conclusioni"]);
    expect(rows()[3]!.getAttribute("aria-current")).toBe("page");
  });
});

describe("deleting a chapter", () => {
  it.each([
    [true, ["– Introduzione", "1 Capitolo primo – Metodo", "– Conclusioni"]],
    [false, ["– Introduzione", "1 Capitolo primo – Teoria", "2 Capitolo secondo – Metodo", "– Conclusioni"]],
  ])("asks first; answered %s", (answer, after) => {
    open(four());
    const confirm = vi.spyOn(window, "confirm").mockReturnValue(answer);
    act(() => button(rows()[1]!, "Elimina capitolo").click());
    expect(confirm).toHaveBeenCalledWith("Eliminare il capitolo «Capitolo primo – Teoria»? L’operazione non si può annullare.");
    expect(shown()).toEqual(after);
  });

  it("is impossible for the last chapter", () => {
    open([ch("a", "Unico", true)]);
    expect(button(rows()[0]!, "Elimina capitolo").disabled).toBe(true);
  });
});

describe("numbering", () => {
  it("unnumbering a chapter keeps its title and renumbers the following ones", () => {
    open(four());
    const toggle = button(rows()[1]!, "Numerato: clic per escluderlo dalla numerazione");
    expect(toggle.getAttribute("aria-pressed")).toBe("true");
    act(() => toggle.click());
    expect(shown()).toEqual(["– Introduzione", "– Capitolo primo – Teoria", "1 Capitolo primo – Metodo", "– Conclusioni"]);
    expect(button(rows()[1]!, "Non numerato: clic per numerarlo").getAttribute("aria-pressed")).toBe("false");
  });
});

describe("moving chapters", () => {
  it("with the buttons renumbers the titles", () => {
    open(four());
    act(() => button(rows()[2]!, "Sposta su").click());
    expect(shown()).toEqual(["– Introduzione", "1 Capitolo primo – Metodo", "2 Capitolo secondo – Teoria", "– Conclusioni"]);
  });

  it("with the keyboard: pick up, arrows, drop, and Escape cancels", () => {
    open(four());
    const handle = () => rows()[3]!.querySelector<HTMLButtonElement>(".drag-handle")!;
    const key = (target: HTMLElement, k: string) =>
      act(() => {
        target.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true }));
      });
    const live = () => view.host().querySelector("[aria-live]")!.textContent;

    key(handle(), " ");
    key(handle(), "ArrowUp");
    key(handle(), "Escape");
    expect(live()).toBe("Spostamento annullato.");
    expect(shown()[3]).toBe("– Conclusioni");

    const held = handle();
    key(held, "Enter");
    key(held, "ArrowUp");
    key(held, "ArrowUp");
    expect(live()).toBe("Posizione 2 di 4");
    key(held, "Enter");
    expect(live()).toBe("Capitolo «Conclusioni» spostato in posizione 2 di 4.");
    expect(shown()).toEqual(["– Introduzione", "– Conclusioni", "1 Capitolo primo – Teoria", "2 Capitolo secondo – Metodo"]);
  });

  it("with the pointer: a drag past the threshold drops on the row below, a short one just opens", () => {
    open(four());
    vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
      const index = rows().indexOf(this as HTMLLIElement);
      return { top: index * 30, height: 30, left: 0, width: 200, bottom: index * 30 + 30, right: 200, x: 0, y: index * 30, toJSON: () => ({}) };
    });
    const pointer = (type: string, target: EventTarget, y: number) =>
      act(() => {
        target.dispatchEvent(new MouseEvent(type, { bubbles: true, button: 0, clientX: 5, clientY: y }));
      });
    const body = (i: number) => rows()[i]!.querySelector<HTMLButtonElement>(".chapter-open")!;

    pointer("pointerdown", body(0), 15);
    pointer("pointermove", window, 18);
    pointer("pointerup", window, 18);
    act(() => body(0).click());
    expect(shown()[0]).toBe("– Introduzione");
    expect(thesisStore.getState().currentChapterId).toBe("a");

    pointer("pointerdown", body(0), 15);
    pointer("pointermove", window, 40);
    expect(rows()[0]!.className).toContain("dragged");
    pointer("pointerup", window, 50);
    act(() => body(1).click());
    expect(shown()).toEqual(["1 Capitolo primo – Teoria", "– Introduzione", "2 Capitolo secondo – Metodo", "– Conclusioni"]);
  });
});

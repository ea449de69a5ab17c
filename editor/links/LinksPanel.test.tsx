import { act } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import type { Chapter } from "../../core/thesisTypes";
import { useViewHost } from "../../core/viewTestKit";
import { viewTestStore } from "../view/viewTestStore";
import { chapter, figure, h, p, text, xref } from "../testNodes";
import { LinksPanel } from "./LinksPanel";

const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

const a = chapter("a", "Metodo", true, h(2, "sa", "Campione"), p(text("Vedi "), xref("sb"), text(" e "), xref("gone")), figure("fa", "Mappa"));
const b = chapter("b", "Risultati", true, h(2, "sb", "Dati"), p(text("Come in "), xref("fa")));
const c = chapter("c", "Appendice", false, p(xref("lost")));

function show(chapters: Chapter[], current = "a"): void {
  const state = thesisStore.getState();
  state.load({ ...newThesis({ title: "Tesi" }, state.env), chapters }, null);
  state.selectChapter(current);
  act(() => view.render(<LinksPanel />));
}

const q = (selector: string) => view.host().querySelector(selector);
const texts = (selector: string) => [...view.host().querySelectorAll(selector)].map((e) => e.textContent);

beforeEach(() => {
  vi.spyOn(navigator, "platform", "get").mockReturnValue("MacIntel");
});

describe("the internal-links panel", () => {
  it("lists the current chapter's outgoing, incoming and target links", () => {
    show([a, b]);
    expect(q("h2")?.textContent).toBe("Collegamenti interni");
    expect(q(".hint")?.textContent).toBe(
      "I rimandi si aggiornano da soli quando sposti capitoli o paragrafi. Nel testo: ⌘+clic o doppio clic su un rimando per raggiungerlo.",
    );
    expect(texts("h3")).toEqual([
      "In uscita da questo capitolo (2)",
      "In entrata da altri capitoli (1)",
      "Punti di arrivo in questo capitolo (2)",
    ]);
    expect(texts(".outgoing button")).toEqual(["§ 2.1 — DatiVedi   e  ", "Rimando non validoVedi   e  "]);
    expect((view.host().querySelectorAll(".outgoing button")[1] as HTMLButtonElement).disabled).toBe(true);
    expect(texts(".incoming button")).toEqual(["da 2. Risultati → Fig. 1.1Come in  "]);
    expect(texts(".targets button")).toEqual(["§ 1.1 — Campione", "Fig. 1.1 — Mappa"]);
  });

  it("follows outgoing links and targets, and opens the chapter an incoming link comes from", () => {
    show([a, b]);
    act(() => (q(".outgoing button") as HTMLButtonElement).click());
    expect(thesisStore.getState()).toMatchObject({ currentChapterId: "b", scrollTarget: "sb" });

    act(() => (q(".incoming button") as HTMLButtonElement).click());
    expect(thesisStore.getState()).toMatchObject({ currentChapterId: "a" });

    act(() => (view.host().querySelectorAll(".targets button")[1] as HTMLButtonElement).click());
    expect(thesisStore.getState()).toMatchObject({ currentChapterId: "a", scrollTarget: "fa" });

    act(() => (q(".links-panel > button") as HTMLButtonElement).click());
    expect(thesisStore.getState().dialog).toBe("xref");
  });

  it.each([
    ["approved", true],
    ["sent", false],
  ] as const)("offers to insert a reference unless the chapter is locked (review %s)", (status, locked) => {
    show([{ ...a, approval: { status, hash: "h", code: "c", sentAt: 1 } }, b]);
    expect((q(".links-panel > button") as HTMLButtonElement).disabled).toBe(locked);
  });

  it("says when a chapter has nothing to list", () => {
    show([chapter("e", "Vuoto", true)], "e");
    expect(texts(".hint").slice(1)).toEqual([
      "Nessun rimando in questo capitolo.",
      "Nessun altro capitolo rimanda qui.",
      "Paragrafi, figure e segnalibri di questo capitolo compariranno qui.",
    ]);
    expect(q(".warning")).toBeNull();
  });

  it.each([
    [[a, b], "1 rimando punta a contenuti eliminati: nel testo è evidenziato in rosso."],
    [[a, b, c], "2 rimandi puntano a contenuti eliminati: nel testo sono evidenziati in rosso."],
  ])("warns of the broken references of the whole thesis (%#)", (chapters, warning) => {
    show(chapters, "b");
    expect(q(".warning")?.textContent).toBe(warning);
  });
});

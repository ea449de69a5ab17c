import { act } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { useViewHost } from "../core/viewTestKit";
import { ApprovedBanner } from "./ApprovedBanner";
import { ReviewDialog } from "./ReviewDialog";
import { createReview } from "./reviewActions";
import { buildNotesIndex } from "../citations/styles";
import { reviewKit } from "./reviewTestKit";

const { store, thesis: sample } = reviewKit();
const first = sample();
const view = useViewHost(store);

beforeAll(() => {
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});

const all = <T extends Element>(selector: string) => Array.from(view.host().querySelectorAll<T>(selector));
const button = (text: string, scope: ParentNode = view.host()) => Array.from(scope.querySelectorAll<HTMLButtonElement>("button")).find((b) => b.textContent === text);
const field = (label: string) => all<HTMLLabelElement>("label").find((l) => l.firstChild?.textContent === label)?.querySelector("input");
const row = (title: string) => all<HTMLLIElement>(".review-row").find((r) => r.querySelector(".review-title")?.textContent === title)!;
const chapterNamed = (title: string) => store.getState().project!.chapters.find((c) => c.title === title)!;
const text = () => view.host().textContent ?? "";
const flush = () => act(async () => void (await new Promise((done) => setTimeout(done, 20))));

function type(input: HTMLInputElement, value: string): void {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

async function setup(answers: boolean[] = []) {
  store.getState().load(first, "/tesi.folium");
  const mails: string[] = [];
  const review = createReview({
    store,
    now: () => 1000,
    reviewFolder: () => null,
    writeIntoFolder: async () => undefined,
    files: { saveFile: async () => "downloaded", openExternal: async (url) => void mails.push(url) },
    saveThesis: async () => undefined,
    writeDocx: async () => new Uint8Array([1]),
    notesOf: buildNotesIndex,
  });
  const confirm = vi.fn(async (_reason: string) => answers.shift() ?? true);
  const saveFile = vi.fn(async () => "/log.pdf");
  act(() =>
    view.render(
      <>
        <ApprovedBanner review={review} confirm={confirm} />
        <ReviewDialog review={review} confirm={confirm} files={{ saveFile }} />
      </>,
    ),
  );
  await flush();
  return { review, confirm, mails, saveFile };
}

function tick(title: string): void {
  act(() => row(title).querySelector<HTMLInputElement>("input[type=checkbox]")!.click());
}

describe("the review dialog", () => {
  it("asks for the supervisor's e-mail before sending, then sends the ticked chapters and shows them sent", async () => {
    const h = await setup();
    act(() => store.getState().updateMeta({ supervisorEmail: "" }));
    expect(button("Invia i capitoli selezionati al relatore")!.disabled).toBe(true);
    tick("C");
    tick("A");
    act(() => button("Invia i capitoli selezionati al relatore")!.click());
    expect(text()).toContain("Inserisci prima l’e-mail del relatore qui sotto.");
    type(field("E-mail del relatore")!, "m.bianchi@uni.it");
    act(() => button("Invia i capitoli selezionati al relatore")!.click());
    await flush();
    expect(text()).toContain("Capitoli scaricati ed e-mail aperta: ricordati di allegarli.");
    // In the order they were ticked.
    expect(decodeURIComponent(h.mails[0]!)).toMatch(/• C — .*\n• A — /);
    expect(row("C").querySelector(".review-state")!.textContent).toBe(`Inviato · ${chapterNamed("C").approval!.code}`);
    expect(row("B").querySelector(".review-state")!.textContent).toBe("Da inviare");
    expect(all<HTMLInputElement>(".review-row input[type=checkbox]").every((box) => !box.checked)).toBe(true);
  });

  it("records an approval only with both fields, shows the error of a wrong code, then locks the chapter", async () => {
    await setup();
    tick("B");
    act(() => button("Invia i capitoli selezionati al relatore")!.click());
    await flush();
    act(() => button("Registra approvazione", row("B"))!.click());
    expect(field("Nome e cognome del relatore")!.value).toBe("Prof. Bianchi");
    const approve = () => button("Approva e blocca", row("B"))!;
    expect(approve().disabled).toBe(true);
    type(field("Codice di approvazione")!, "AAA-AAA-AAA");
    act(() => approve().click());
    await flush();
    expect(row("B").textContent).toContain("Codice di approvazione non corretto.");
    type(field("Codice di approvazione")!, chapterNamed("B").approval!.code.toLowerCase());
    act(() => approve().click());
    await flush();
    expect(row("B").textContent).toContain("Capitolo approvato e bloccato.");
    expect(row("B").querySelector(".review-state")!.textContent).toBe("Approvato da Prof. Bianchi");
    expect(row("B").querySelector<HTMLInputElement>("input[type=checkbox]")!.disabled).toBe(true);
  });

  it("unlocks only after the confirmation, from the row and from the editor's banner", async () => {
    const h = await setup([false, true]);
    await act(async () => {
      await h.review.sendChapters(["cA"]);
      await h.review.approveChapter("cA", chapterNamed("A").approval!.code, "");
    });
    await flush();
    expect(view.host().querySelector(".approved-banner")!.textContent).toContain("Capitolo approvato. Il contenuto è bloccato.");
    act(() => button("Scongela", row("A"))!.click());
    await flush();
    expect(h.confirm).toHaveBeenLastCalledWith("Per scongelare il capitolo «A» inserisci la password della tesi.");
    expect(chapterNamed("A").approval?.status).toBe("approved");
    act(() => button("Scongela", view.host().querySelector(".approved-banner")!)!.click());
    await flush();
    expect(h.confirm).toHaveBeenLastCalledWith(
      "Per scongelare il capitolo «A» inserisci la password della tesi. Perderà la filigrana «Approvato» e andrà riapprovato.",
    );
    expect(chapterNamed("A").approval).toBeUndefined();
    expect(view.host().querySelector(".approved-banner")).toBeNull();
  });

  it("switches the review process only when confirmed, and shows the log newest first with its PDF", async () => {
    const h = await setup([false, true]);
    const toggle = () => all<HTMLInputElement>(".review-switch input")[0]!;
    act(() => toggle().click());
    await flush();
    expect(h.confirm.mock.calls[0]![0]).toMatch(/^Attivare il processo di revisione\?/);
    expect(store.getState().project!.meta.reviewRequired).toBeFalsy();
    act(() => toggle().click());
    await flush();
    expect(toggle().checked).toBe(true);
    act(() => button("Mostra il registro (1)")!.click());
    expect(all(".review-log-entries li").map((li) => li.textContent)).toEqual([expect.stringMatching(/ Revisione attivata$/)]);
    act(() => button("Esporta il registro in PDF")!.click());
    await flush();
    expect(h.saveFile).toHaveBeenCalledWith(expect.objectContaining({ defaultName: "Città lente - registro revisione.pdf", filters: [{ name: "PDF", extensions: ["pdf"] }] }));
  });
});

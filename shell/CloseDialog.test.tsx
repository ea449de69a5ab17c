import { act } from "react";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { thesisStore } from "./appStore";
import { newThesis } from "../core/thesisDefaults";
import { CloseDialog } from "./CloseDialog";
import { persistence } from "./persistence";
import { useViewHost } from "../core/viewTestKit";

vi.mock("./persistence", () => ({
  persistence: { saveThesis: vi.fn(), confirmExit: vi.fn(async () => undefined), discardAndExit: vi.fn(async () => undefined) },
}));

const view = useViewHost(thesisStore);

beforeAll(() => {
  // jsdom has no modal dialogs; the view only needs the call to open one.
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});

beforeEach(() => {
  vi.clearAllMocks();
});

function show(title: string): void {
  const state = thesisStore.getState();
  state.load(newThesis({ title }, state.env), null);
  state.updateMeta({ subtitle: "modificata" });
  state.openDialog("close");
  act(() => view.render(<CloseDialog />));
}

const button = (label: string) => [...view.host().querySelectorAll("button")].find((b) => b.textContent === label)!;

describe("the close dialog", () => {
  it.each([
    ["Porti del Tirreno", "La tesi «Porti del Tirreno» ha modifiche non salvate."],
    ["", "La tesi «Tesi senza titolo» ha modifiche non salvate."],
  ])("names the thesis %j and opens with Salva chosen", (title, text) => {
    show(title);
    expect(view.host().querySelector("#close-title")?.textContent).toBe("Salvare le modifiche?");
    expect(view.host().querySelector("p")?.textContent).toBe(
      `${text} Se chiudi senza salvare, le ultime modifiche restano solo nella copia di sicurezza automatica.`,
    );
    expect(document.activeElement).toBe(button("Salva"));
  });

  it.each<[boolean, unknown[][]]>([
    [true, [[]]],
    [false, []],
  ])("Salva is busy while saving, and lets the window go only when the save returned %s", async (saved, exits) => {
    show("Tesi");
    let finish!: (ok: boolean) => void;
    vi.mocked(persistence.saveThesis).mockReturnValue(new Promise((resolve) => (finish = resolve)));

    act(() => button("Salva").click());
    expect(persistence.saveThesis).toHaveBeenCalledWith(false);
    expect(button("Salva")).toMatchObject({ disabled: true, ariaBusy: "true" });
    expect(persistence.confirmExit).not.toHaveBeenCalled();

    await act(async () => finish(saved));
    expect(button("Salva").disabled).toBe(false);
    expect(vi.mocked(persistence.confirmExit).mock.calls).toEqual(exits);
  });

  it("Annulla keeps the window, Non salvare leaves through the automatic copy", () => {
    show("Tesi");
    act(() => button("Non salvare").click());
    expect(persistence.discardAndExit).toHaveBeenCalled();
    expect(persistence.saveThesis).not.toHaveBeenCalled();

    act(() => button("Annulla").click());
    expect(thesisStore.getState().dialog).toBeNull();
    expect(persistence.confirmExit).not.toHaveBeenCalled();
    expect(thesisStore.getState().dirty).toBe(true);
  });
});

import { act, useRef } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { createThesisStore } from "../thesisStore";
import { useViewHost } from "../viewTestKit";
import { useModalDialog } from "./useModalDialog";

const view = useViewHost(createThesisStore());

beforeAll(() => {
  // jsdom has no modal dialogs; the hook only needs the call to open one.
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});

function Dialog({ onCancel }: { onCancel: () => void }) {
  const second = useRef<HTMLButtonElement>(null);
  const modal = useModalDialog({ onCancel, initialFocus: second });
  return (
    <dialog {...modal}>
      <button type="button">uno</button>
      <button type="button" ref={second}>
        due
      </button>
    </dialog>
  );
}

describe("a modal dialog", () => {
  it("opens when mounted and focuses the chosen element", () => {
    act(() => view.render(<Dialog onCancel={() => {}} />));
    expect(view.host().querySelector("dialog")!.open).toBe(true);
    expect(document.activeElement?.textContent).toBe("due");
  });

  it("turns Escape into the view's cancel and leaves closing the element to the view", () => {
    const onCancel = vi.fn();
    act(() => view.render(<Dialog onCancel={onCancel} />));
    const dialog = view.host().querySelector("dialog")!;
    const escape = new Event("cancel", { cancelable: true });
    act(() => {
      dialog.dispatchEvent(escape);
    });
    expect(onCancel).toHaveBeenCalledTimes(1);
    expect(escape.defaultPrevented).toBe(true);
    expect(dialog.open).toBe(true);
  });

  it("is closed while still in the page when the view goes, so the browser can give the focus back", () => {
    const closedInPage: boolean[] = [];
    HTMLDialogElement.prototype.close = function (this: HTMLDialogElement) {
      closedInPage.push(this.isConnected);
      this.removeAttribute("open");
    };
    act(() => view.render(<Dialog onCancel={() => {}} />));
    act(() => view.render(<p>testo</p>));
    expect(closedInPage).toEqual([true]);
  });
});

// Every dialog of the app is a modal <dialog>: the browser keeps focus inside it
// and dims the page behind it, and Escape arrives as a "cancel" event. Whether
// a dialog goes away is the view's decision (it unmounts when the store says
// so), so Escape only asks the view to cancel, as its own cancel button does,
// and never closes the element behind React's back.
import { useLayoutEffect, useRef, type RefObject, type SyntheticEvent } from "react";
import "./modal.css";

export interface ModalDialogOptions {
  /** What Escape does: the same as the dialog's own cancel or close button. */
  onCancel: () => void;
  /** Focused once the dialog is open; without it the browser picks the first focusable element. */
  initialFocus?: RefObject<HTMLElement | null>;
}

export interface ModalDialogProps {
  ref: RefObject<HTMLDialogElement | null>;
  onCancel: (event: SyntheticEvent<HTMLDialogElement>) => void;
}

/** Props for the view's `<dialog>`: opens it as a modal when mounted. */
export function useModalDialog({ onCancel, initialFocus }: ModalDialogOptions): ModalDialogProps {
  const ref = useRef<HTMLDialogElement>(null);

  // A layout effect: its clean-up runs before React takes the element out of the
  // page, while a plain effect's may run after it, when closing no longer gives the
  // focus back.
  useLayoutEffect(() => {
    const dialog = ref.current;
    // Test documents may lack modal dialogs; the view still renders and works there.
    if (dialog && !dialog.open) dialog.showModal?.();
    initialFocus?.current?.focus();
    // Closed as it goes, so the browser gives the focus back at once to where it was
    // (the text, when a toolbar button opened the dialog): removed while still open,
    // it would leave the focus nowhere, and the first keys typed after it would be lost.
    return () => {
      if (dialog?.open) dialog.close?.();
    };
    // Opened once, when mounted: the focus target is read at that moment only.
  }, []);

  return {
    ref,
    onCancel: (event) => {
      event.preventDefault();
      onCancel();
    },
  };
}

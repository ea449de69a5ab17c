// The editor extension `proofread`: the underline plugin, the controller that
// checks the chapter beside typing, and the click that opens the popover.

import { Extension } from "@tiptap/core";
import { createProofController, type ProofController, type ProofControllerDeps } from "./proofController";
import { proofPlugin } from "./proofPlugin";
import { popoverPlace } from "./proofStore";

export interface ProofreadOptions extends Omit<ProofControllerDeps, "view" | "lang"> {
  /** The language of the text being edited. */
  lang(): string;
  /** Hands over the controller, for settings changes and the popover's actions. */
  onController?(controller: ProofController | null): void;
}

export function proofread(options: ProofreadOptions) {
  let controller: ProofController | null = null;
  return Extension.create({
    name: "proofread",
    addProseMirrorPlugins() {
      return [
        proofPlugin((hit, target) => {
          const rect = (target?.closest(".proof") ?? target)?.getBoundingClientRect() ?? { left: 0, bottom: 0 };
          options.store.setState({ popover: { ...hit, ...popoverPlace(rect, window.innerWidth) } });
          return false;
        }),
      ];
    },
    onCreate() {
      const editor = this.editor;
      controller = createProofController({ ...options, view: () => (editor.isDestroyed ? null : editor.view) });
      options.onController?.(controller);
      controller.start();
    },
    onTransaction({ transaction }) {
      if (transaction.docChanged) controller?.docChanged();
    },
    onDestroy() {
      controller?.destroy();
      options.onController?.(null);
      options.store.setState({ popover: null });
      controller = null;
    },
  });
}

import type { KeyboardEvent } from "react";

/**
 * A key handler that runs `act` on Enter instead of the field's own Enter (which
 * in a form would submit it, and in a dialog would close it).
 */
export function onEnter(act: () => void): (event: KeyboardEvent) => void {
  return (event) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    act();
  };
}

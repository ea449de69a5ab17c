import { persistence } from "./persistence";

// Ctrl+S saves, Ctrl+Shift+S saves under a new name, Ctrl+O opens (⌘ on macOS).
export function handleShortcut(event: KeyboardEvent): boolean {
  const mod = event.ctrlKey || event.metaKey;
  if (!mod || event.altKey) return false;
  const key = event.key.toLowerCase();
  if (key === "s") {
    void persistence.saveThesis(event.shiftKey);
    return true;
  }
  if (key === "o" && !event.shiftKey) {
    void persistence.openThesis();
    return true;
  }
  return false;
}

export function installShortcuts(target: Window): () => void {
  const onKey = (event: KeyboardEvent) => {
    if (handleShortcut(event)) event.preventDefault();
  };
  target.addEventListener("keydown", onKey);
  return () => target.removeEventListener("keydown", onKey);
}

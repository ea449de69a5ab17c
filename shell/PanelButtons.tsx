// The buttons that open and close the side panels.
import type { PanelName } from "../core/thesisStore";
import { useThesis, useThesisStore } from "../core/useThesis";
import { t } from "../base/i18n";

interface PanelButton {
  panel: PanelName;
  label: () => string;
}

const BUTTONS: PanelButton[] = [
  { panel: "sources", label: () => t("Bibliografia") },
  { panel: "resources", label: () => t("Risorse e link") },
  { panel: "images", label: () => t("Immagini") },
  { panel: "links", label: () => t("Collegamenti interni") },
];

export function PanelButtons() {
  const thesisStore = useThesisStore();
  const open = useThesis((s) => s.panel);
  if (BUTTONS.length === 0) return null;
  return (
    <div className="panel-buttons" role="toolbar">
      {BUTTONS.map((b) => (
        <button
          key={b.panel}
          type="button"
          aria-pressed={open === b.panel}
          onClick={() => thesisStore.getState().setPanel(b.panel)}
        >
          {b.label()}
        </button>
      ))}
    </div>
  );
}

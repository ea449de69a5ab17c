// "Impostazioni della tesi": the thesis's title page, page, headers,
// bibliography, dedication and goals, plus the application's own settings.
import { useId, type ComponentType, type KeyboardEvent } from "react";
import { useModalDialog } from "../../core/ui/useModalDialog";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { DataTab } from "./DataTab";
import { DedicationTab } from "./DedicationTab";
import { GoalsTab } from "./GoalsTab";
import { HeadersTab } from "./HeadersTab";
import { PageTab } from "./PageTab";
import { SETTINGS_TABS, settingsTabLabel, settingsTabOf, type SettingsTab } from "./settingsTabs";
import "./structure.css";

/** The tabs whose content belongs to others: the citations' bibliography settings, the thesis's protection and the app's own settings. */
export interface HostedTabs {
  bibliography: ComponentType;
  protection: ComponentType;
  app: ComponentType;
}

function TabBody({ tab, hosted }: { tab: SettingsTab; hosted: HostedTabs }) {
  switch (tab) {
    case "data":
      return <DataTab />;
    case "page":
      return <PageTab />;
    case "headers":
      return <HeadersTab />;
    case "bibliography":
      return <hosted.bibliography />;
    case "dedication":
      return <DedicationTab />;
    case "goals":
      return <GoalsTab />;
    case "protection":
      return <hosted.protection />;
    case "app":
      return <hosted.app />;
  }
}

export function ThesisSettingsDialog({ hosted }: { hosted: HostedTabs }) {
  const thesisStore = useThesisStore();
  const tab = settingsTabOf(useThesis((s) => s.settingsTab));
  const id = useId();


  const select = (next: SettingsTab) => thesisStore.getState().openDialog("thesisSettings", { tab: next });
  const close = () => thesisStore.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close });

  // Arrow keys move between tabs, as in any tab list.
  const onTabKey = (event: KeyboardEvent<HTMLDivElement>) => {
    const step = event.key === "ArrowRight" ? 1 : event.key === "ArrowLeft" ? -1 : 0;
    if (step === 0) return;
    event.preventDefault();
    const rtl = getComputedStyle(event.currentTarget).direction === "rtl";
    const index = SETTINGS_TABS.indexOf(tab);
    const next = SETTINGS_TABS[(index + (rtl ? -step : step) + SETTINGS_TABS.length) % SETTINGS_TABS.length]!;
    select(next);
    event.currentTarget.querySelector<HTMLElement>(`[data-tab="${next}"]`)?.focus();
  };

  return (
    <dialog {...modal} className="thesis-settings" aria-labelledby={`${id}-title`}>
      <h2 id={`${id}-title`}>{t("Impostazioni della tesi")}</h2>
      <div className="tabs" role="tablist" onKeyDown={onTabKey}>
        {SETTINGS_TABS.map((name) => (
          <button
            key={name}
            type="button"
            role="tab"
            data-tab={name}
            id={`${id}-tab-${name}`}
            aria-selected={name === tab}
            aria-controls={`${id}-panel`}
            tabIndex={name === tab ? 0 : -1}
            onClick={() => select(name)}
          >
            {settingsTabLabel(name)}
          </button>
        ))}
      </div>
      <div className="tab-body" role="tabpanel" id={`${id}-panel`} aria-labelledby={`${id}-tab-${tab}`}>
        <TabBody tab={tab} hosted={hosted} />
      </div>
      <div className="actions">
        <button type="button" className="primary" onClick={close}>
          {t("Fatto")}
        </button>
      </div>
    </dialog>
  );
}
